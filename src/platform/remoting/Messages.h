#pragma once

#include "platform/amf/Value.h"

/// The messages that a broker understands and sends.
namespace messages {

amf::Value ping();
amf::Value remoting(const QString& destination, const QString& operation, amf::List arguments,
                    amf::Members headers);
/// An error message of this client's own making, with the timestamp 0.
amf::Value error(const QString& faultCode, const QString& faultString);

bool isAcknowledgement(const amf::Value& message);
bool isError(const amf::Value& message);

/// The standard wording for a failed call, by its key in the "messaging" bundle.
QString standardText(const QString& key);

/// 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
QString newUniqueId();

} // namespace messages
