set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
# Nothing here is a shared library, and a function that is not exported can be inlined.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Amounts are rounded from products, so a fused multiply-add would change a charge from one processor to the next.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)

# A phone's kit brings a compiler of its own, whose new warnings must not stand in the way of a release.
if(NOT ANDROID AND NOT IOS)
    add_compile_options(-Werror)
endif()

if(TAVLO_SANITIZERS)
    add_compile_options(-fsanitize=${TAVLO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TAVLO_SANITIZERS})
endif()
