/*
 * Measures and logs remoting traffic, but only when the application's description starts with "@".
 * ServiceAnalysis::invokeHandler counts a call as it is sent and notes the time under its message
 * id; resultHandler or faultHandler later passes the answer to countAnswer, which finds that time
 * again. Totals are kept for each operation and for the whole session, and printTraffic lists the
 * former along with the calls still unanswered.
 */
#include "ServiceAnalysis.h"

#include "platform/amf/Numbers.h"
#include "platform/amf/Writer.h"
#include "platform/device/AppDescriptor.h"
#include "platform/remoting/Fault.h"
#include "util/UserManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

using numbers::toText;

namespace {

Q_LOGGING_CATEGORY(traffic, "com.velmora.ServiceAnalysis")

void log(const QString& line)
{
    qCDebug(traffic).noquote() << line;
}

double encodedSize(const amf::Value& message)
{
    // A new writer for each message makes the size independent of what was encoded before. It
    // covers the message alone, without its packet or HTTP headers.
    amf::Writer writer;
    writer.writeValue(message);
    return double(writer.bytes().size());
}

QJsonValue withoutToken(const amf::Value& value)
{
    using Kind = amf::Value::Kind;
    if (value.isList()) {
        QJsonArray items;
        for (const amf::Value& item : value.items())
            items.append(withoutToken(item));
        return items;
    }
    if (value.isObject()) {
        QJsonObject members;
        for (const QString& name : value.traits().names) {
            // Members named exactly "token" are left out at every depth, since lists and objects
            // are walked recursively. A token under another name or inside a text would stay.
            if (name != "token")
                members.insert(name, withoutToken(value[name]));
        }
        return members;
    }
    if (value.kind() == Kind::Date)
        return value.toDateTime().toString(Qt::ISODate);
    if (value.kind() == Kind::Integer || value.kind() == Kind::Number)
        return value.toNumber();
    if (value.kind() == Kind::Flag)
        return value == amf::Value(true);
    return value.kind() == Kind::Text ? value.toString() : QJsonValue();
}

/// A server that refuses a token may well quote it.
QString withTokenHidden(const Text& said)
{
    const Text token = UserManager::getToken();
    // Without the test for an empty token, replace would put "***" around every character. The
    // text is copied first because replace changes it in place.
    return token.isEmpty() ? said.str() : QString(said.str()).replace(token.str(), "***");
}

QString messageIdOf(const AsyncToken& call)
{
    return call.message["messageId"].toString();
}

} // namespace

ServiceAnalysis::ServiceAnalysis()
    : beginDate(Clock::current().now())
    , m_isDebuger(AppDescriptor::current().description.startsWith('@'))
{}

OperationVO& ServiceAnalysis::operationOf(const AsyncToken& call)
{
    const OperationVO fresh{call.endpoint, call.message["operation"].toString(),
                            call.message["destination"].toString()};
    // The same operation at two endpoints is counted apart: the key reads
    // endpoint?destination#operation. The returned reference points into m_operations, so callers
    // update the stored totals directly.
    const QString key = fresh.endpoint + '?' + fresh.destination + '#' + fresh.operation;
    return m_operations.contains(key) ? m_operations[key] : *m_operations.insert(key, fresh);
}

void ServiceAnalysis::invokeHandler(const AsyncToken& call)
{
    if (!m_isDebuger)
        return;
    const double size = encodedSize(call.message);
    OperationVO& operation = operationOf(call);
    request += size;
    operation.request += size;
    operation.count += 1;
    m_sendTimes.insert(messageIdOf(call), Clock::current().elapsed());

    const QByteArray arguments =
        QJsonDocument(withoutToken(call.message["body"]).toArray()).toJson(QJsonDocument::Compact);
    // All values go into one arg call, so a "%1" inside the logged arguments is not taken for a
    // placeholder.
    log(QString("发送  请求:%1 messageId:%2目录:%3方法:%4参数:%5")
            .arg(toText(operation.request), messageIdOf(call), operation.destination, operation.operation,
                 QString::fromUtf8(arguments)));
}

QString ServiceAnalysis::countAnswer(const AsyncToken& call, const amf::Value& message)
{
    const double size = encodedSize(message);
    OperationVO& operation = operationOf(call);
    response += size;
    operation.response += size;
    operation.count += 1;

    // Stays NaN when no send time is known, for instance on a second answer to the same call,
    // because take removes the entry. The average is then left alone.
    double answerTime = numbers::NaN;
    if (m_sendTimes.contains(messageIdOf(call))) {
        answerTime = double((Clock::current().elapsed() - m_sendTimes.take(messageIdOf(call))).count());
        // An average of 0 stands for no time yet. After that each new time weighs as much as all
        // earlier ones together: times of 100, 200 and 50 give 100, then 150, then 100.
        operation.average = operation.average == 0 ? answerTime : (operation.average + answerTime) / 2;
    }
    return QString("请求:%1 响应:%2 messageId:%3 本次耗时:%4 平均耗时:%5统计:%6")
        .arg(toText(operation.request), toText(operation.response), messageIdOf(call), toText(answerTime),
             toText(operation.average), toText(operation.count));
}

void ServiceAnalysis::resultHandler(const AsyncToken& call, const amf::Value& reply)
{
    if (!m_isDebuger)
        return;
    log("接受数据  " + countAnswer(call, reply));
}

void ServiceAnalysis::faultHandler(const AsyncToken& call, const amf::Value& fault)
{
    if (!m_isDebuger)
        return;
    // The fault is decoded for the log line only; for the totals it counts as an answer like any
    // other and ends the wait for its call.
    const Fault error = Fault::fromMessage(fault);
    log(QString("失败  %1 fault:[%2] %3 , %4")
            .arg(countAnswer(call, fault), error.faultCode.str(), withTokenHidden(error.faultString),
                 withTokenHidden(error.faultDetail)));
}

void ServiceAnalysis::printTraffic() const
{
    if (!m_isDebuger)
        return;
    log("操作统计");
    for (const auto& [key, operation] : m_operations.asKeyValueRange()) {
        log(QString("%1 count:%2 request:%3 response:%4")
                .arg(key, toText(operation.count), toText(operation.request), toText(operation.response)));
    }
    log("处理中Token统计");
    // The ids left in m_sendTimes are those of calls that were sent and have had no result or
    // fault so far.
    for (const QString& messageId : m_sendTimes.keys())
        log("messageId:" + messageId);
}
