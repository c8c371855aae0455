# Everything about a build that can be chosen with -D.

include(CMakeDependentOption)
cmake_dependent_option(TAVLO_DEVELOPER_TARGETS "Build the simulator, the demo, the tests and the benchmarks" ON
    "NOT ANDROID;NOT IOS" OFF)
option(TAVLO_UNITY_BUILD "Compile each folder of a library in one piece" ON)
set(TAVLO_SANITIZERS "" CACHE STRING "Comma-separated sanitizers, as for -fsanitize=")

# The application descriptor.
set(TAVLO_VERSION_NUMBER "${PROJECT_VERSION}" CACHE STRING "Dotted version that the update check compares")
set(TAVLO_VERSION_LABEL "V${PROJECT_VERSION}" CACHE STRING "Version as it is shown to the user")
set(TAVLO_DESCRIPTION "Tavlo 客房管理" CACHE STRING "Description; a leading @ turns on debug mode")

set(TAVLO_ANDROID_OPENSSL "" CACHE PATH "Folder with the libssl and libcrypto that go into the Android package")

# Who the session facade takes the user to be until somebody has logged in.
set(TAVLO_TEST_TOKEN "00000000000000000000000000000001" CACHE STRING "Test identity: token in hotel mode")
set(TAVLO_TEST_GROUP_TOKEN "00000000000000000000000000000002" CACHE STRING "Test identity: token in group mode")
set(TAVLO_TEST_IDENTITY "${PROJECT_SOURCE_DIR}/cmake/test-identity.json" CACHE FILEPATH
    "Test identity: ids, names and permission codes")

file(READ "${TAVLO_TEST_IDENTITY}" test_identity)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TAVLO_TEST_IDENTITY}")
configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY)
