/*
 * Gives names to refusal codes, which are kept as text and not as numbers.
 */
#pragma once

/// The codes with which the login centre refuses a login.
struct BizExceptionConstant {
    // As plain character pointers, two of these compared with == compare addresses, so one side
    // has to be a string type.
    static constexpr auto INVALID_PARAM = "1";
    static constexpr auto USER_HALT = "492";
    static constexpr auto USER_LOCK_TIME = "493";
    static constexpr auto USER_LOCK_L2 = "494";
    static constexpr auto USER_LOCK_L1 = "495";
    static constexpr auto NO_HOTEL_CODE = "498";
    static constexpr auto NO_GROUP_CODE = "499";
    static constexpr auto WRONG_PASSWORD = "500";
    static constexpr auto NO_USER = "501";
    static constexpr auto INVALID_TOKEN = "502";
    static constexpr auto NO_AUTH = "503";
    static constexpr auto INVALID_MACHINE = "510";
};
