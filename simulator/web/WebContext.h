#pragma once

#include "Http.h"
#include "simulator/hotel/DemoHotel.h"
#include "simulator/hotel/Session.h"

#include <map>

namespace sim {

/// One installation of the hotel system, with books and sessions of its own.
class WebContext {
public:
    struct Visit {
        Session& session;
        /// Set when the session is new.
        QByteArray cookie;
    };

    WebContext(QString name, const Options& options, Purpose purpose);

    const QString& name() const { return m_name; }
    const Options& options() const { return m_options; }
    Books& books();

    /// The session that the request's cookie names, or else a new one.
    Visit visit(const HttpRequest& request);
    /// Whether the channel was opened by a session other than this one.
    bool isForeignChannel(const QString& channelId, const Session& session) const;
    void expireSessions();

private:
    QString m_name;
    const Options& m_options;
    Purpose m_purpose;
    QDateTime m_started;
    std::unique_ptr<Books> m_books; // filled on first use: most runs never enter the training hotel
    QByteArray m_cookieName;
    std::map<QByteArray, Session> m_sessions;
};

/// 32 random hexadecimal digits.
QByteArray randomId();

} // namespace sim
