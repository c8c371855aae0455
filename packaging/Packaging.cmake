# Gives `room` its icon and what a phone needs to install it. The manifest and the property list are written
# for every platform, so that a desktop build can check them.

set(app_id com.velmora.room)
set(app_name Tavlo)

if(NOT TAVLO_VERSION_NUMBER MATCHES "^([0-9][0-9]?[0-9]?)\\.([0-9][0-9]?[0-9]?)\\.([0-9][0-9]?[0-9]?)$")
    message(FATAL_ERROR "TAVLO_VERSION_NUMBER must be three numbers below 1000, such as 1.0.12")
endif()
# Android installs an update only when this number has grown.
math(EXPR version_code "${CMAKE_MATCH_1} * 1000000 + ${CMAKE_MATCH_2} * 1000 + ${CMAKE_MATCH_3}")

set(from "${CMAKE_CURRENT_LIST_DIR}")
set(to "${PROJECT_BINARY_DIR}/packaging")

qt_add_resources(room app_icon BASE "${from}" PREFIX / FILES "${from}/icon/rounded.png")

configure_file("${from}/android/AndroidManifest.xml.in" "${to}/android/AndroidManifest.xml" @ONLY)
configure_file("${from}/icon/rounded.png" "${to}/android/res/mipmap-xxxhdpi/picture.png" COPYONLY)
file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE "${from}" "${from}/android/res/*")
foreach(resource IN LISTS resources)
    configure_file("${from}/${resource}" "${to}/${resource}" COPYONLY)
endforeach()

configure_file("${from}/ios/Info.plist.in" "${to}/ios/Info.plist" @ONLY)

if(ANDROID OR IOS)
    # Neither packager would take a shared one along, and the application would die as it starts.
    get_target_property(keychain_type Qt6Keychain::Qt6Keychain TYPE)
    if(NOT keychain_type STREQUAL "STATIC_LIBRARY")
        message(FATAL_ERROR "A phone build needs QtKeychain as a static library")
    endif()
endif()

if(ANDROID)
    # Android lends applications no OpenSSL, and without one every https line would seem to be down.
    file(GLOB ssl "${TAVLO_ANDROID_OPENSSL}/libssl*.so")
    file(GLOB crypto "${TAVLO_ANDROID_OPENSSL}/libcrypto*.so")
    if(NOT ssl OR NOT crypto)
        message(FATAL_ERROR "Set TAVLO_ANDROID_OPENSSL to a folder with libssl and libcrypto for ${ANDROID_ABI}")
    endif()

    set_target_properties(room PROPERTIES
        QT_ANDROID_PACKAGE_SOURCE_DIR "${to}/android"
        QT_ANDROID_EXTRA_LIBS "${crypto};${ssl}"
        QT_ANDROID_MIN_SDK_VERSION 23
        # From 35 on, the window lies under the status bar and no longer shrinks for the keyboard.
        QT_ANDROID_TARGET_SDK_VERSION 33
        # The views belong to a library, where the packager would not look for the Qt modules they import.
        QT_QML_ROOT_PATH "${PROJECT_SOURCE_DIR}/src/views")
elseif(IOS)
    set(QT_NO_SET_DEFAULT_IOS_LAUNCH_SCREEN ON) # it would show the name of the executable
    target_sources(room PRIVATE "${from}/ios/Assets.xcassets")
    set_source_files_properties("${from}/ios/Assets.xcassets" PROPERTIES MACOSX_PACKAGE_LOCATION Resources)

    set_target_properties(room PROPERTIES
        MACOSX_BUNDLE ON
        MACOSX_BUNDLE_INFO_PLIST "${to}/ios/Info.plist"
        MACOSX_BUNDLE_GUI_IDENTIFIER ${app_id}
        XCODE_ATTRIBUTE_PRODUCT_BUNDLE_IDENTIFIER ${app_id}
        XCODE_ATTRIBUTE_ASSETCATALOG_COMPILER_APPICON_NAME AppIcon
        XCODE_ATTRIBUTE_TARGETED_DEVICE_FAMILY 1)
endif()
