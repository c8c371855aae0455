#include "Caller.h"

#include "platform/amf/Packet.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QTimer>

using amf::Value;

namespace {

Value messageIn(const QByteArray& bytes)
{
    const auto packet = amf::Packet::decode(bytes);
    return packet ? packet->bodies.at(0).value : Value();
}

} // namespace

Caller::Caller(const sim::HotelServer& server, const QString& context)
    : m_line(server.line())
    , m_context(context)
{
    m_network.setProxy(QNetworkProxy::NoProxy);
}

QNetworkReply* Caller::get(const QString& path)
{
    return m_network.get(QNetworkRequest(m_line + path));
}

QNetworkReply* Caller::post(const QString& page, const QByteArray& type, const QByteArray& body)
{
    QNetworkRequest request(m_line + m_context + '/' + page);
    request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    return m_network.post(request, body);
}

QString Caller::postForm(const QByteArray& form)
{
    return bodyOf(post("loginCenter", "application/x-www-form-urlencoded", form));
}

Value Caller::logInWith(const QString& token)
{
    m_channelId = answerTo(sendBytes(capture("ping.request.amf")))["headers"]["DSId"];
    const Value login = capturedRequest("login")["body"].items().at(0);
    return answerTo(start("loginAppById", {login.with("token", token), "1"}, "ssoAppFacadeService"));
}

Value Caller::logIn()
{
    return logInWith(postForm(goodForm))["body"];
}

QNetworkReply* Caller::sendBytes(const QByteArray& packet)
{
    return post("messagebroker/amf", "application/x-amf", packet);
}

QNetworkReply* Caller::send(const Value& message)
{
    const Value onChannel = message.with("headers", message["headers"].with("DSId", m_channelId));
    return sendBytes(amf::Packet{.bodies = {{"null", "/1", Value::array({onChannel})}}}.encode());
}

QNetworkReply* Caller::start(const QString& operation, amf::List arguments, const QString& destination)
{
    static const Value model = capturedRequest("folio-rows");
    return send(model.with("destination", destination)
                    .with("operation", operation)
                    .with("body", Value::array(std::move(arguments))));
}

Value Caller::call(const QString& operation, amf::List arguments, const QString& destination)
{
    const Value answer = answerTo(start(operation, std::move(arguments), destination));
    EXPECT_EQ(answer.traits().className, "flex.messaging.messages.AcknowledgeMessage")
        << (operation + ": " + answer["faultDetail"].toString()).toStdString();
    return answer["body"];
}

void Caller::forgetCookies()
{
    m_network.setCookieJar(new QNetworkCookieJar);
}

void waitUntil(const std::function<bool()>& condition)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(std::chrono::seconds(20));
    while (!condition()) {
        if (!patience.isActive())
            throw std::runtime_error("waited in vain");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

QByteArray bodyOf(QNetworkReply* reply)
{
    waitUntil([&] { return reply->isFinished(); });
    return reply->readAll();
}

Value answerTo(QNetworkReply* reply)
{
    return messageIn(bodyOf(reply));
}

QByteArray capture(const QString& file)
{
    QFile captured(CAPTURES "/" + file);
    EXPECT_TRUE(captured.open(QIODevice::ReadOnly)) << file.toStdString();
    return captured.readAll();
}

Value capturedRequest(const QString& name)
{
    return messageIn(capture(name + ".request.amf")).items().at(0);
}

Value capturedReply(const QString& name)
{
    return messageIn(capture(name + ".reply.amf"));
}

QString column(const Rows& rows, const char* name)
{
    QStringList cells;
    for (const Row& row : rows)
        cells.append(row[name].toString());
    return cells.join(',');
}
