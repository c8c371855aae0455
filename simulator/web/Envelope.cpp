/*
 * Unpacks an AMF request that carries one remoting message and builds the packet that answers it.
 * Envelope::open keeps the message, the client's response target and the time of receipt. Later,
 * acknowledge and refuse each supply their own members to reply, which adds the common ones and
 * encodes the packet. A newSessionId has to be set before either is called, since reply reads it
 * while building.
 */
#include "Envelope.h"

#include "platform/amf/Packet.h"

#include <QUuid>

namespace sim {

namespace {

constexpr char amfType[] = "application/x-amf";

HttpReply reply(const Envelope& envelope, const QString& outcome, const QString& kind, amf::Members members)
{
    members.insert(members.end(), {{"clientId", newMessagingId()},
                                   {"messageId", newMessagingId()},
                                   {"correlationId", envelope.message["messageId"]},
                                   {"timestamp", double(envelope.received.toMSecsSinceEpoch())},
                                   {"timeToLive", 0.0}});
    amf::Packet packet;
    if (!envelope.newSessionId.isEmpty())
        packet.headers.push_back({"AppendToGatewayUrl", true, ";jsessionid=" + envelope.newSessionId});
    // The outcome is appended to the client's target, so "/3" and "/onResult" give "/3/onResult".
    packet.bodies.push_back({envelope.responseTarget + outcome, "",
                             amf::Value::object("flex.messaging.messages." + kind, std::move(members))});
    return {.type = amfType, .body = packet.encode()};
}

} // namespace

QString newMessagingId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

std::optional<Envelope> Envelope::open(const HttpRequest& request, const QDateTime& now)
{
    const auto packet = amf::Packet::decode(request.body);
    // The packet is tested before its bodies are counted, since a failed decode leaves nothing to
    // look into.
    if (!request.type.startsWith(amfType) || !packet || packet->bodies.size() != 1)
        return std::nullopt;
    const amf::Packet::Body& body = packet->bodies.front();
    if (body.value.items().size() != 1)
        return std::nullopt;
    return Envelope{body.value.items().front(), body.response, now};
}

HttpReply Envelope::acknowledge(const amf::Value& result, amf::Members headers) const
{
    return reply(*this, "/onResult", "AcknowledgeMessage",
                 {{"headers", amf::Value::map(std::move(headers))}, {"destination", {}}, {"body", result}});
}

HttpReply Envelope::refuse(const Fault& fault) const
{
    // A refusal still travels with the default HTTP status 200; the failure shows in the target,
    // the message class and the fault members.
    return reply(*this, "/onStatus", "ErrorMessage",
                 {{"headers", amf::Value::map()},
                  {"destination", message["destination"]},
                  {"body", {}},
                  {"faultCode", fault.code},
                  {"faultString", "The server could not carry out the request."},
                  {"faultDetail", fault.detail},
                  {"rootCause", {}},
                  {"extendedData", {}}});
}

} // namespace sim
