#pragma once

#include "platform/amf/Value.h"

namespace sim {

/// Thrown to refuse a call. Whatever the call has booked so far is undone.
struct Fault {
    Text detail;
    QString code = "Server.Processing";

    static Fault encoding(const QString& detail) { return {detail, "Client.Message.Encoding"}; }
    static Fault unavailable(const QString& detail) { return {detail, "Server.ResourceUnavailable"}; }
};

} // namespace sim
