#pragma once

#include "platform/amf/Value.h"

namespace sim {

/// One request as the server received it, whether or not it was accepted.
///
/// Besides the facades' operations there are "ping", "loginCenter" (account, hotel code and login type; never
/// the password), "TestServlet" (the size) and the path of each served file.
struct Call {
    QString context;
    QString destination;
    /// As sent, with the new generation's 2.
    QString operation;
    /// The operation without the 2.
    QString name;
    amf::List arguments;
    /// The arguments without the two ids that the 2 puts in front.
    amf::List plainArguments;
    amf::Value headers;
    /// The user code in the "userDto" header.
    QString user;
    /// Who had logged in on this HTTP session when the call came.
    QString sessionUser;
};

} // namespace sim
