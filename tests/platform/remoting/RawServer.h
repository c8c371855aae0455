#pragma once

#include "platform/amf/Packet.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>

/// A server on the loopback interface that does nothing by itself: the test takes each request and decides
/// what becomes of it.
class RawServer {
public:
    struct Request {
        QByteArray head;
        QByteArray body;
        QPointer<QTcpSocket> socket;

        /// The one body of a remoting request, and the message in it.
        amf::Packet::Body call() const;
        amf::Value message() const;
        /// The packet with which a broker would answer.
        QByteArray acknowledgement(const amf::Value& result = {}, const amf::Members& further = {}) const;

        void write(const QByteArray& bytes) const;
        void reply(const QByteArray& content, int status = 200, const QByteArray& headers = {}) const;
        void acknowledge(const amf::Value& result = {}, const amf::Members& further = {}) const;
        void fault(const amf::Members& members) const;
        void close() const;
    };

    /// With a configuration it speaks TLS.
    explicit RawServer(const std::optional<QSslConfiguration>& tls = {});

    QString url(const QString& path = "/", const QString& scheme = "http") const;
    /// Waits for the next whole request.
    Request next();
    /// Answers the ping that opens a channel.
    void acceptPing(const QString& clientId = "CLIENT");
    void stopListening() { m_server->close(); }

    /// Every request that has begun to arrive, whole or not.
    int requestCount() const { return m_requestCount; }

    static QByteArray head(qsizetype contentLength, int status = 200, const QByteArray& headers = {});

private:
    void read(QTcpSocket* socket, QByteArray& received);

    QList<Request> m_requests;
    int m_requestCount = 0;
    std::unique_ptr<QTcpServer> m_server;
};
