set(CMAKE_AUTOMOC ON)
set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

# Adds the C++ files in and below FOLDERS to a target.
function(tavlo_sources target)
    cmake_parse_arguments(arg "" "" "FOLDERS" ${ARGN})
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
        target_sources(${target} PRIVATE ${sources})
        # Or a header that is new to an existing build would not be scanned for Q_OBJECT.
        set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${sources})
    endforeach()
endfunction()

# A static library made of FOLDERS that may use the libraries in USES, and no others.
# Reading Qt's headers takes longer than compiling our small files, so each folder is compiled in one piece.
function(tavlo_library target)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    qt_add_library(${target} STATIC)
    tavlo_sources(${target} FOLDERS ${arg_FOLDERS})
    target_link_libraries(${target} PUBLIC ${arg_USES})

    set_target_properties(${target} PROPERTIES UNITY_BUILD ${TAVLO_UNITY_BUILD} UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(NORMAL_PATH folder)
        string(REGEX REPLACE ".*/([^/]+)/?$" "\\1" group "${folder}")
        set_source_files_properties("${source}" PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# A library of the calling folder that is also the QML module URI. It takes QML files, and C++ types that
# declare themselves with QML_ELEMENT.
function(tavlo_qml_module target)
    cmake_parse_arguments(arg "" "URI" "USES;DEPENDENCIES" ${ARGN})
    tavlo_library(${target} FOLDERS . USES ${arg_USES})

    # The generated registration includes headers by their bare names.
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS *.h)
    list(TRANSFORM headers REPLACE "/[^/]*$" "")
    target_include_directories(${target} PRIVATE ${headers})

    # Qt 6.4 turns some sound QML into C++ that crashes, so the views are precompiled to byte code only.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.qml)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        QML_FILES ${qml_files} DEPENDENCIES ${arg_DEPENDENCIES})
endfunction()
