/*
 * Collects fixed texts for logins, clients and session faults, along with one message in the
 * user's language.
 */
#pragma once

struct LoginConstant {
    static constexpr auto VMADMIN = "VMADMIN";
    static constexpr auto ADMIN = "ADMIN";
    static constexpr auto LOGIN_TYPE_HOTEL = "LOGIN_TYPE_HOTEL";
    static constexpr auto LOGIN_TYPE_GROUP = "LOGIN_TYPE_GROUP";
    static constexpr auto CLIENT_TYPE_MURY = "MURY";
    static constexpr auto CLIENT_VERSION_MURQ = "MURQ";
    static constexpr auto CLIENT_TYPE_DAVREN = "DAVREN";
    /* GameController compares the detail of a fault with this text and goes back to the login view
       on a match; with another spelling that check would fail. */
    static constexpr auto SESSION_INVALID = "SESSION_INVALID";
    static constexpr auto CLIENT_ERROR_MESSAGESEND = "Client.Error.MessageSend";
    static constexpr auto CHANNEL_CALL_FAILED = "Channel.Call.Failed";
    static constexpr auto SESSION_ALREADY_INVALIDATED = "Session already invalidated";
    static constexpr auto LOGIN_CENTER_UNREACHABLE = "登录失败，服务器地址可能不正确";
};
