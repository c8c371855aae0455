/*
 * Reads the fields of an error message into a fault and sorts fault codes by whether the call's
 * outcome is known.
 */
#include "Fault.h"

#include "Messages.h"

Fault Fault::fromMessage(const amf::Value& message)
{
    if (!messages::isError(message))
        return {};
    return {message["faultCode"].toText(), message["faultString"].toText(), message["faultDetail"].toText(),
            true};
}

bool Fault::isInDoubt() const
{
    return faultCode == DeliveryInDoubt || faultCode == RequestTimeout || faultCode == CallFailed
           || faultCode == AcknowledgeFailed;
}

QString Fault::detailOr(const QString& fixedText) const
{
    // An explanation of blanks alone counts as none; any other is returned untrimmed.
    return faultDetail.str().trimmed().isEmpty() ? fixedText : faultDetail.str();
}
