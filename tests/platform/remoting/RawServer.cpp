/*
 * Reads HTTP requests just far enough to know when each is whole, queues them, and leaves the
 * answer to whoever takes one with next(). Bytes gather per connection until the head and the
 * announced body are there. The request then keeps a guarded pointer to its socket, through which
 * it can be answered in full, in part or not at all.
 */
#include "RawServer.h"

#include "support/Waiting.h"

#include <QRegularExpression>
#include <QSslServer>

namespace {

QByteArray answerTo(const RawServer::Request& request, const char* type, const char* outcome,
                    const amf::Members& members)
{
    amf::Value message = amf::Value::object(QString("flex.messaging.messages.") + type,
                                            {{"correlationId", request.message()["messageId"]}});
    // Applied after the correlationId, so that a test can give a wrong one.
    for (const auto& [name, value] : members)
        message = message.with(name, value);
    return amf::Packet{{}, {{request.call().response + outcome, "", message}}}.encode();
}

} // namespace

amf::Packet::Body RawServer::Request::call() const
{
    return amf::Packet::decode(body).value().bodies.at(0);
}

amf::Value RawServer::Request::message() const
{
    return call().value.items().at(0);
}

QByteArray RawServer::Request::acknowledgement(const amf::Value& result, const amf::Members& further) const
{
    amf::Members members = further;
    members.emplace_back("body", result);
    return answerTo(*this, "AcknowledgeMessage", "/onResult", members);
}

void RawServer::Request::write(const QByteArray& bytes) const
{
    // The pointer is null once the socket is deleted, and a client that gave up leaves it
    // unconnected. The bytes are then dropped silently.
    if (socket && socket->state() == QAbstractSocket::ConnectedState) {
        socket->write(bytes);
        socket->flush();
    }
}

void RawServer::Request::reply(const QByteArray& content, int status, const QByteArray& headers) const
{
    // Announces exactly what it sends; for a reply that breaks off, combine head() with write().
    write(RawServer::head(content.size(), status, headers) + content);
}

void RawServer::Request::acknowledge(const amf::Value& result, const amf::Members& further) const
{
    reply(acknowledgement(result, further));
}

void RawServer::Request::fault(const amf::Members& members) const
{
    reply(answerTo(*this, "ErrorMessage", "/onStatus", members));
}

void RawServer::Request::close() const
{
    // Bytes already written still go out first, so write() followed by close() delivers a reply
    // cut short.
    if (socket)
        socket->disconnectFromHost();
}

RawServer::RawServer(const std::optional<QSslConfiguration>& tls)
{
    if (tls) {
        auto secure = std::make_unique<QSslServer>();
        secure->setSslConfiguration(*tls);
        m_server = std::move(secure);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // Over TLS a connection becomes pending only after its handshake, so a client that rejects the
    // certificate never gets as far as read().
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
        QTcpSocket* socket = m_server->nextPendingConnection();
        // The lambda owns the buffer, which gives each connection its own and keeps it from one
        // signal to the next.
        QObject::connect(socket, &QIODevice::readyRead,
                         [this, socket, received = QByteArray()]() mutable { read(socket, received); });
    });
    // Without a port given the system picks a free one, which url() reports.
    if (!m_server->listen(QHostAddress::LocalHost))
        throw std::runtime_error("cannot listen");
}

void RawServer::read(QTcpSocket* socket, QByteArray& received)
{
    // An empty buffer means that a new request begins, so one that arrives in three pieces counts
    // once.
    m_requestCount += received.isEmpty();
    received += socket->readAll();
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    static const QRegularExpression length("(?i)content-length: (\\d+)");
    const Request request{received.first(headEnd), received.sliced(headEnd + 4), socket};
    // Without the header the captured text is empty and converts to 0, so such a request is whole
    // as soon as its head is.
    if (request.body.size() < length.match(request.head).captured(1).toInt())
        return;
    // Takes all that has been received as one request, so a client must wait for the answer before
    // it sends another on the same connection.
    m_requests.append(request);
    received.clear();
}

QString RawServer::url(const QString& path, const QString& scheme) const
{
    return scheme + "://127.0.0.1:" + QString::number(m_server->serverPort()) + path;
}

RawServer::Request RawServer::next()
{
    // Throws when the wait runs out, so that a missing request fails the test instead of yielding
    // an empty one.
    if (!waitUntil([this] { return !m_requests.isEmpty(); }))
        throw std::runtime_error("no request came");
    return m_requests.takeFirst();
}

void RawServer::acceptPing(const QString& clientId)
{
    const Request ping = next();
    // The ping carries the number 5 as its operation, whereas a call carries a name.
    if (ping.message()["operation"] != amf::Value(5))
        throw std::runtime_error("a call came before the ping");
    ping.acknowledge({}, {{"headers", amf::Value::map({{"DSId", clientId}})}});
}

QByteArray RawServer::head(qsizetype contentLength, int status, const QByteArray& headers)
{
    // The length is taken on trust, which lets a test announce more than it will send.
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + headers
           + "Content-Length: " + QByteArray::number(contentLength) + "\r\n\r\n";
}
