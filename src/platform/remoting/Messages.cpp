/*
 * Builds the messages that go to the broker and recognises the kinds that come back by their class
 * name. The messages made here share one set of basic members, each with a fresh id, to which the
 * kind adds its own.
 */
#include "Messages.h"

#include <QHash>
#include <QUuid>

namespace messages {

namespace {

constexpr QLatin1StringView package("flex.messaging.messages.");

amf::Value message(const char* type, amf::Value body, const QString& destination, const amf::Members& further)
{
    amf::Members members{{"body", std::move(body)},    {"clientId", {}}, {"destination", destination},
                         {"messageId", newUniqueId()}, {"timestamp", 0}, {"timeToLive", 0}};
    // Further members are appended without a check for duplicates, so they must not repeat a basic
    // name.
    members.insert(members.end(), further.begin(), further.end());
    return amf::Value::object(QString(package) + type, std::move(members));
}

bool isOfType(const amf::Value& message, const char* type)
{
    // The whole name must match, as in "flex.messaging.messages.ErrorMessage"; a class derived
    // from it is not recognised.
    return message.traits().className == QString(package) + type;
}

} // namespace

amf::Value ping()
{
    constexpr int pingOperation = 5;
    // With the id "nil" the client says that it has none yet; the channel takes the real one from
    // the answer's headers.
    return message("CommandMessage", amf::Value::map(), "",
                   {{"operation", pingOperation},
                    {"correlationId", ""},
                    {"headers", amf::Value::map({{"DSId", "nil"}})}});
}

amf::Value remoting(const QString& destination, const QString& operation, amf::List arguments,
                    amf::Members headers)
{
    return message(
        "RemotingMessage", amf::Value::array(std::move(arguments)), destination,
        {{"source", {}}, {"operation", operation}, {"headers", amf::Value::map(std::move(headers))}});
}

amf::Value error(const QString& faultCode, const QString& faultString)
{
    return message("ErrorMessage", {}, "", {{"faultCode", faultCode}, {"faultString", faultString}});
}

bool isAcknowledgement(const amf::Value& message)
{
    return isOfType(message, "AcknowledgeMessage");
}

bool isError(const amf::Value& message)
{
    return isOfType(message, "ErrorMessage");
}

QString standardText(const QString& key)
{
    static const QHash<QString, QString> texts{
        {"noErrorForMessage", "服务器没有应答此请求"},
        {"cannotConnectToDestination", "无法连接到服务器"},
        {"requestTimedOut.details", "请求超时"},
        {"sendFailed", "请求发送失败"},
        {"deliveryInDoubt.details", "连接中断，请求结果未知"},
    };
    // An unknown key gives an empty text.
    return texts.value(key);
}

QString newUniqueId()
{
    // QUuid writes lower-case digits, hence the conversion.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace messages
