#pragma once

#include "Exchange.h"
#include "WebContext.h"

#include <QHash>

#include <optional>

namespace sim {

/// Everything that can be reached below the server's line: two web contexts and some plain files.
class Site {
public:
    explicit Site(const Options& options);

    /// None when nothing lives at the request's address.
    std::optional<Exchange> route(const HttpRequest& request);

    Books& books(const QString& context);
    void expireSessions();
    void serve(const QString& path, HttpReply reply);

private:
    struct File {
        QString name;
        HttpReply reply;
    };

    WebContext* find(const QString& context);

    WebContext m_live;
    WebContext m_training;
    QHash<QString, File> m_files;
};

} // namespace sim
