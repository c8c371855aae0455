set(CMAKE_AUTOMOC ON)
set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

# Adds the C++ files in and below FOLDERS to a target, and precompiles the Qt headers named in PRECOMPILE.
function(tavlo_sources target)
    cmake_parse_arguments(arg "" "" "FOLDERS;PRECOMPILE" ${ARGN})
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    if(arg_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE ${arg_PRECOMPILE})
    endif()
endfunction()

# A static library made of FOLDERS that may use the libraries in USES, and no others.
function(tavlo_library target)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES;PRECOMPILE" ${ARGN})
    qt_add_library(${target} STATIC)
    tavlo_sources(${target} FOLDERS ${arg_FOLDERS} PRECOMPILE ${arg_PRECOMPILE})
    target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()
