#pragma once

#include "simulator/HotelServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

/// A bare client that shares nothing with the application but the codec.
class Caller {
public:
    explicit Caller(const sim::HotelServer& server, const QString& context = "kesp");

    QNetworkReply* get(const QString& path);
    /// The login centre's answer to a form.
    QString postForm(const QByteArray& form);
    /// Opens a channel and logs in with the token; returns the answering message.
    amf::Value logInWith(const QString& token);
    /// Logs in as HK1 and returns the login record.
    amf::Value logIn();

    /// Sends a message without waiting. `send` gives it this caller's channel.
    QNetworkReply* sendBytes(const QByteArray& packet);
    QNetworkReply* send(const amf::Value& message);
    QNetworkReply* start(const QString& operation, amf::List arguments, const QString& destination = rooms);
    /// The result of a call that has to succeed.
    amf::Value call(const QString& operation, amf::List arguments, const QString& destination = rooms);
    void forgetCookies();

    static inline const QString rooms = "ziruVerFacadeService";
    static inline const QString lists = "fCommonFacadeService";
    static inline const QByteArray goodForm =
        "userName=HK1&password=123456&typeCode=H001&type=LOGIN_TYPE_HOTEL";

private:
    QNetworkReply* post(const QString& page, const QByteArray& type, const QByteArray& body);

    QNetworkAccessManager m_network;
    QString m_line;
    QString m_context;
    amf::Value m_channelId;
};

/// Runs the event loop until the condition holds; throws when it never does.
void waitUntil(const std::function<bool()>& condition);
QByteArray bodyOf(QNetworkReply* reply);
/// The message that answers a request; null when the reply holds none.
amf::Value answerTo(QNetworkReply* reply);

/// The bytes of a file in tests/data/captures, and the message in a captured request or reply.
QByteArray capture(const QString& file);
amf::Value capturedRequest(const QString& name);
amf::Value capturedReply(const QString& name);

/// One column of some rows, joined by commas.
QString column(const Rows& rows, const char* name);
