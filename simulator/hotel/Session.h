#pragma once

#include <QHash>
#include <QStringList>

namespace sim {

/// What the server remembers of one cookie.
struct Session {
    QString id;
    /// Empty until somebody has logged in.
    QString user;
    /// The login centre's unused tokens, each with the account that it was given to.
    QHash<QString, QString> tokens;
    QStringList channelIds;
};

} // namespace sim
