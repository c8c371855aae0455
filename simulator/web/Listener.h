#pragma once

#include "Http.h"

#include <QPointer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace sim {

/// The way back to a client that waits for its answer. Once the client has left, it does nothing.
class Connection {
public:
    explicit Connection(QTcpSocket* socket)
        : m_socket(socket)
    {}

    bool isOpen() const;
    void send(const HttpReply& reply, const QByteArray& cookie = {}) const;
    void drop() const;

private:
    QPointer<QTcpSocket> m_socket;
};

/// Takes HTTP requests on the loopback interface.
class Listener {
public:
    using Handler = std::function<void(const HttpRequest&, const Connection&)>;

    Listener(quint16 port, Handler handler);
    ~Listener();

    quint16 port() const;
    /// A closed listener refuses every connection and has dropped those that were open.
    void setOpen(bool open);

private:
    class Server;
    std::unique_ptr<Server> m_server;
    quint16 m_port = 0;
};

} // namespace sim
