#pragma once

#include "Http.h"
#include "simulator/hotel/Fault.h"

#include <optional>

namespace sim {

/// The packet around one remoting message, and the packets that answer it.
struct Envelope {
    amf::Value message;
    /// Where the client expects the answer, such as "/3".
    QString responseTarget;
    QDateTime received;
    /// Set in the first reply of an HTTP session, which tells its id to clients without cookies.
    QString newSessionId;

    /// None unless the request is a packet of exactly one message.
    static std::optional<Envelope> open(const HttpRequest& request, const QDateTime& now);

    HttpReply acknowledge(const amf::Value& result, amf::Members headers = {}) const;
    HttpReply refuse(const Fault& fault) const;
};

/// An upper-case UUID, as messages and channels are named.
QString newMessagingId();

} // namespace sim
