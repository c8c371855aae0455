/*
 * Keeps the sessions and the books of one installation. WebContext::visit matches a request to a
 * session by its cookie or starts a new one, and books opens the hotel on first use, with the time
 * at which the context was created.
 */
#include "WebContext.h"

#include <QUuid>

#include <algorithm>

namespace sim {

QByteArray randomId()
{
    return QUuid::createUuid().toByteArray(QUuid::Id128);
}

WebContext::WebContext(QString name, const Options& options, Purpose purpose)
    : m_name(std::move(name))
    , m_options(options)
    , m_purpose(purpose)
    , m_started(options.now())
    // Cookies take no notice of ports, so under one name two hotels on this host would overwrite each
    // other's.
    , m_cookieName("JSESSIONID_" + randomId().left(8))
{}

Books& WebContext::books()
{
    if (!m_books)
        m_books = openDemoHotel(m_options, m_started, m_purpose);
    return *m_books;
}

WebContext::Visit WebContext::visit(const HttpRequest& request)
{
    for (const QByteArray& cookie : request.cookies.split(';')) {
        // Sessions are keyed by the whole "name=id" pair, so a trimmed cookie can be looked up as
        // it stands.
        if (const auto known = m_sessions.find(cookie.trimmed()); known != m_sessions.end())
            return {known->second};
    }
    const QByteArray id = randomId();
    const QByteArray cookie = m_cookieName + '=' + id;
    // A std::map keeps its elements in place, so the returned reference stays good as more
    // sessions are added.
    return {m_sessions[cookie] = {.id = id}, cookie + "; Path=/" + m_name.toUtf8()};
}

bool WebContext::isForeignChannel(const QString& channelId, const Session& session) const
{
    return std::ranges::any_of(m_sessions, [&](const auto& other) {
        // Sessions are compared by address, so the caller must pass the stored session and not a
        // copy.
        return &other.second != &session && other.second.channelIds.contains(channelId);
    });
}

void WebContext::expireSessions()
{
    for (auto& [cookie, session] : m_sessions)
        session.user.clear();
}

} // namespace sim
