#pragma once

#include "platform/amf/Value.h"

/// Why a call brought no result: the server's error message, one that this client made, or a ready text.
struct Fault {
    /// The ping or the connection failed; the call never left.
    static constexpr auto MessageSend = "Client.Error.MessageSend";
    /// The connection broke after the call left.
    static constexpr auto DeliveryInDoubt = "Client.Error.DeliveryInDoubt";
    static constexpr auto RequestTimeout = "Client.Error.RequestTimeout";
    /// A status other than 200, or a body that cannot be decoded.
    static constexpr auto CallFailed = "Channel.Call.Failed";
    /// A packet that holds no answer to this call.
    static constexpr auto AcknowledgeFailed = "Server.Acknowledge.Failed";
    static constexpr auto DuplicateSession = "Server.Processing.DuplicateSessionDetected";

    Text faultCode;
    Text faultString;
    Text faultDetail;
    bool isErrorMessage = false;
    /// Made by this client: the server's own faults may carry the same codes.
    bool isLocal = false;

    static Fault fromMessage(const amf::Value& message);
    static Fault fromText(const QString& text) { return {.faultString = text}; }

    /// True for a call that this client could not send, so the server never heard of it.
    bool neverLeft() const { return isLocal && faultCode == MessageSend; }
    /// True when nobody can tell whether the server carried the call out.
    bool isInDoubt() const;
    /// The server's explanation, or the given text when it gave none.
    QString detailOr(const QString& fixedText) const;
};
