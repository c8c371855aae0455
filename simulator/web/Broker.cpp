#include "Broker.h"

#include "Envelope.h"
#include "simulator/hotel/Operation.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace sim {

namespace {

const QString commandMessage = "flex.messaging.messages.CommandMessage";
const QString remotingMessage = "flex.messaging.messages.RemotingMessage";
constexpr int pingOperation = 5;

bool isPing(const amf::Value& message)
{
    return message.traits().className == commandMessage && message["operation"] == amf::Value(pingOperation);
}

QJsonDocument loginRecord(const amf::Value& headers)
{
    return QJsonDocument::fromJson(headers["userDto"].toString().toUtf8());
}

Call readCall(const amf::Value& message, const QString& context, const Session& session)
{
    const QString operation = isPing(message) ? "ping" : message["operation"].toString();
    Call call{.context = context,
              .destination = message["destination"].toString(),
              .operation = operation,
              .name = operation,
              .arguments = message["body"].items(),
              .plainArguments = message["body"].items(),
              .headers = message["headers"],
              .user = loginRecord(message["headers"])["user"]["code"].toString(),
              .sessionUser = session.user};
    if (operation.endsWith('2')) {
        call.name.chop(1);
        amf::List& plain = call.plainArguments;
        plain.erase(plain.begin(), plain.begin() + std::min<qsizetype>(2, std::ssize(plain)));
    }
    return call;
}

void checkMessage(const amf::Value& message)
{
    const bool isCall =
        message.traits().className == remotingMessage && message["body"].kind() == amf::Value::Kind::Array;
    if (!isCall && !isPing(message))
        throw Fault::encoding("The message is neither a ping nor a call with an array of arguments.");
    checkMembers(message);

    const amf::Value& headers = message["headers"];
    if (!headers["DSMessagingVersion"].isNull())
        throw Fault::encoding("Packed replies are not offered.");
    if (!headers["userDto"].toString().isEmpty() && !loginRecord(headers).isObject())
        throw Fault::encoding("The userDto header is not JSON.");
}

HttpReply process(WebContext& context, Session& session, const Envelope& envelope, const Call& call)
try {
    checkMessage(envelope.message);
    if (context.isForeignChannel(call.headers["DSId"].toString(), session))
        throw Fault{.code = "Server.Processing.DuplicateSessionDetected"};

    if (isPing(envelope.message)) {
        session.channelIds.append(newMessagingId());
        return envelope.acknowledge({}, {{"DSMessagingVersion", 1.0}, {"DSId", session.channelIds.last()}});
    }

    const Operation& operation = findOperation(call, context.options().newGeneration);
    if (operation.needsLogin && session.user.isEmpty())
        throw Fault{"SESSION_INVALID"};
    const Request request{.books = context.books(),
                          .session = session,
                          .arguments = call.plainArguments,
                          .user = call.user.isEmpty() ? session.user : call.user,
                          .now = envelope.received};
    return envelope.acknowledge(request.books.atomically([&] {
        const qint64 before = request.books.changeCount();
        amf::Value result = operation.run(request);
        // Whoever audits the calls learns from the operation what it changes, and would miss a change unsaid.
        if (!operation.changes && request.books.changeCount() != before)
            throw Fault{
                QString("%1 changed the books, but says that it only reads them").arg(call.operation)};
        return result;
    }));
} catch (const Fault& fault) {
    return envelope.refuse(fault);
} catch (const SqlError& error) {
    return envelope.refuse({error.what()});
}

} // namespace

Exchange broker(WebContext& context, const HttpRequest& request)
{
    std::optional<Envelope> opened = Envelope::open(request, context.options().now());
    if (!opened)
        return {.call = {.context = context.name()}, .book = [] { return HttpReply{.status = 400}; }};

    const WebContext::Visit visit = context.visit(request);
    if (!visit.cookie.isEmpty())
        opened->newSessionId = visit.session.id;
    const Envelope& envelope = *opened;
    const Call call = readCall(envelope.message, context.name(), visit.session);
    return {
        .call = call,
        .book = [=, &context, &session = visit.session] { return process(context, session, envelope, call); },
        .answer = [envelope](const amf::Value& result) { return envelope.acknowledge(result); },
        .refuse = [envelope](const Fault& fault) { return envelope.refuse(fault); },
        .cookie = visit.cookie};
}

} // namespace sim
