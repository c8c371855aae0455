#include "Listener.h"

#include <QAbstractHttpServer>
#include <QEventLoop>
#include <QHttpServerRequest>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace sim {

namespace {

/// A client that writes a request in two pieces keeps the second back until the first is acknowledged,
/// which Linux would put off for 40 ms.
void acknowledgeAtOnce([[maybe_unused]] qintptr descriptor)
{
#ifdef Q_OS_LINUX
    const int on = 1;
    setsockopt(int(descriptor), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#endif
}

class PromptTcpServer : public QTcpServer {
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, socket,
                [socket] { acknowledgeAtOnce(socket->socketDescriptor()); });
        addPendingConnection(socket);
    }
};

/// Set on a socket from its request to its answer.
constexpr auto awaited = "awaitsAnswer";

bool isLineClosed(const QTcpSocket& socket)
{
    const auto* tcp = qobject_cast<const QTcpServer*>(socket.parent());
    return tcp && !tcp->isListening();
}

void listen(QTcpServer& tcp, quint16 port)
{
    if (!tcp.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(
            QString("cannot listen on port %1: %2").arg(port).arg(tcp.errorString()).toStdString());
}

/// Closes the connections that wait for the client's next call, and returns once the client has closed
/// them too. Its network thread learns of a close in its own time, and a call that it sent meanwhile on one
/// of them would have left the device: with the line closed, none may.
void closeAndWait(const QList<QPointer<QTcpSocket>>& idle)
{
#ifdef Q_OS_LINUX
    QEventLoop loop;
    const auto allClosed = [&idle] {
        return std::ranges::all_of(idle, [](const QPointer<QTcpSocket>& socket) {
            return !socket || socket->state() == QAbstractSocket::UnconnectedState;
        });
    };
    for (const QPointer<QTcpSocket>& socket : idle) {
        QObject::connect(socket, &QAbstractSocket::disconnected, &loop, [&] {
            if (allClosed())
                loop.quit();
        });
        shutdown(int(socket->socketDescriptor()), SHUT_WR); // the client reads the end, and closes its side
    }
    using namespace std::chrono_literals;
    QTimer::singleShot(5s, &loop, &QEventLoop::quit); // a client that never closes keeps the test no longer
    if (!allClosed())
        loop.exec();
#endif
    for (const QPointer<QTcpSocket>& socket : idle) {
        if (socket)
            socket->abort();
    }
}

} // namespace

bool Connection::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void Connection::send(const HttpReply& reply, const QByteArray& cookie) const
{
    if (!isOpen())
        return;
    // Written by hand, because a responder cannot outlive its socket and a held answer may.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " \r\nContent-Type: " + reply.type
                      + "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!cookie.isEmpty())
        head += "Set-Cookie: " + cookie + "\r\n";
    // An answer that was on its way when the line closed still arrives, but the next call needs a new
    // connection, which is refused.
    const bool closes = isLineClosed(*m_socket);
    if (closes)
        head += "Connection: close\r\n";
    m_socket->write(head + "\r\n" + reply.body);
    m_socket->setProperty(awaited, false);
    if (closes)
        m_socket->disconnectFromHost();
}

void Connection::drop() const
{
    if (isOpen())
        m_socket->disconnectFromHost();
}

class Listener::Server : public QAbstractHttpServer {
public:
    explicit Server(Handler handler)
        : m_handler(std::move(handler))
    {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        socket->setProperty(awaited, true);
        m_handler({.isPost = request.method() == QHttpServerRequest::Method::Post,
                   .url = request.url(),
                   .type = request.value("Content-Type"),
                   .cookies = request.value("Cookie"),
                   .body = request.body()},
                  Connection(socket));
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {} // the handler takes every request

    Handler m_handler;
};

Listener::Listener(quint16 port, Handler handler)
    : m_server(std::make_unique<Server>(std::move(handler)))
{
    auto tcp = std::make_unique<PromptTcpServer>();
    tcp->setProxy(QNetworkProxy::NoProxy);
    listen(*tcp, port);
    m_port = tcp->serverPort();
    m_server->bind(tcp.release());
}

Listener::~Listener() = default;

quint16 Listener::port() const
{
    return m_port;
}

void Listener::setOpen(bool open)
{
    QTcpServer& tcp = *m_server->servers().constFirst();
    if (open == tcp.isListening())
        return;
    if (open)
        return listen(tcp, m_port);
    tcp.close();
    QList<QPointer<QTcpSocket>> idle;
    for (QTcpSocket* socket : tcp.findChildren<QTcpSocket*>()) {
        if (!socket->property(awaited).toBool())
            idle << socket;
    }
    closeAndWait(idle);
}

} // namespace sim
