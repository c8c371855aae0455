/*
 * Posts each call as one AMF packet and turns the HTTP reply into an answer. Calls made before the
 * channel is open wait in m_waiting while a ping fetches the client id; then they are posted in
 * order, or all answered with a fault.
 */
#include "Channel.h"

#include "Fault.h"
#include "Messages.h"
#include "platform/amf/Packet.h"

namespace {

Answer failure(const char* faultCode, const char* reason)
{
    return {.isFault = true, .message = messages::error(faultCode, reason), .isLocal = true};
}

} // namespace

Channel::Channel(HttpClient& http, QString url)
    : m_http(http)
    , m_url(std::move(url))
{}

void Channel::send(const RequestHandle& call)
{
    if (!m_clientId.isNone())
        return post(call);
    m_waiting.push_back(call);
    // Only the first waiting call sends a ping; later ones join the queue behind it. The ping runs
    // on that first call's deadline.
    if (m_waiting.size() == 1)
        open(call->deadline);
}

void Channel::open(Clock::Duration deadline)
{
    // Holding a shared pointer keeps the channel alive until the ping is answered, so a channel
    // must be owned by a shared_ptr before its first call.
    const auto opened = [self = shared_from_this()](const AsyncToken&, const Answer& answer) {
        self->opened(answer);
    };
    post(std::make_shared<AsyncToken>(
        AsyncToken{.message = messages::ping(), .deadline = deadline, .responders = {opened}}));
}

void Channel::opened(const Answer& answer)
{
    if (!answer.isFault)
        m_clientId = answer.message["headers"]["DSId"].toString();
    // The queue is emptied before anyone is told, because a responder may send again. After a
    // failed ping the id is still none, so such a call starts a new ping.
    for (const RequestHandle& call : std::exchange(m_waiting, {})) {
        if (answer.isFault)
            call->answer(failure(Fault::MessageSend, "the channel could not be opened"));
        else
            post(call);
    }
}

void Channel::post(const RequestHandle& call)
{
    amf::Value message = call->message;
    // The ping itself is posted while the id is none and keeps the "nil" it was made with.
    if (!m_clientId.isEmpty())
        message = message.with("headers", message["headers"].with("DSId", m_clientId));

    const QString response = "/" + QString::number(++m_lastResponse);
    const amf::Packet packet{{}, {{"null", response, amf::Value::array({message})}}};
    // Time spent waiting for the ping counts: a call due at 100 s that is posted at 70 s gets 30
    // s.
    m_http.send({.url = QUrl(m_url),
                 .headers = {{"Content-Type", "application/x-amf"}},
                 .body = packet.encode(),
                 .deadline = call->deadline - Clock::current().elapsed(),
                 .lane = call->lane},
                [call, response](const HttpReply& reply) {
                    call->answer(answerIn(reply, response, call->message["messageId"].toString()));
                });
}

Answer Channel::answerIn(const HttpReply& reply, const QString& response, const QString& messageId)
{
    // This comes first, since a call that timed out before its body was read is known to be
    // unsent, not in doubt.
    if (!reply.mayHaveLeft)
        return failure(Fault::MessageSend, "the server could not be reached");
    if (reply.outcome == HttpReply::Outcome::TimedOut)
        return failure(Fault::RequestTimeout, "no whole answer in time");
    if (reply.outcome == HttpReply::Outcome::Broken)
        return failure(Fault::DeliveryInDoubt, "the connection broke");
    const auto packet = reply.isOk() ? amf::Packet::decode(reply.body) : std::nullopt;
    if (!packet)
        return failure(Fault::CallFailed, "the reply is not a remoting packet");

    for (const auto& [target, unused, message] : packet->bodies) {
        const Text correlationId = message["correlationId"].toText();
        // An empty correlation id is let through, and the response name alone then decides.
        if (!correlationId.isEmpty() && correlationId != messageId)
            continue;
        if (target == response + "/onStatus"
            || (target == response + "/onResult" && messages::isError(message)))
            return {true, message};
        if (target == response + "/onResult" && messages::isAcknowledgement(message))
            return {false, message};
    }
    return failure(Fault::AcknowledgeFailed, "the reply answers another call");
}
