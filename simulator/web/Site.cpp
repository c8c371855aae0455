/*
 * Maps request addresses to exchanges for two web contexts and a table of plain files. Site::route
 * tries the files first, then takes the first path segment as the context and the rest as the
 * page. Apart from remoting calls, which go to broker, exchanges pass through plain to have their
 * call completed. An address or method that matches nothing yields no exchange.
 */
#include "Site.h"

#include "Broker.h"
#include "LoginCentre.h"

#include <QUrlQuery>

#include <algorithm>
#include <stdexcept>

namespace sim {

namespace {

/// Clients time this download to choose the fastest of a hotel's lines.
Exchange lineProbe(const QUrl& url)
{
    static constexpr int largestKilobytes = 4096;
    const int size = QUrlQuery(url).queryItemValue("size").toInt();
    // The call records the size as asked, while the body is clamped: 5000 gives 4096 * 1024 =
    // 4194304 bytes. A missing or unreadable size counts as 0 and gives an empty body.
    return {.call = {.name = "TestServlet", .arguments = {size}}, .book = [size] {
                return HttpReply{
                    .body = QByteArray(qsizetype(std::clamp(size, 0, largestKilobytes)) * 1024, 'x')};
            }};
}

/// Completes the call of an address that has a single operation, and so no generations.
Exchange plain(Exchange exchange, const QString& context = {})
{
    exchange.call.context = context;
    exchange.call.operation = exchange.call.name;
    exchange.call.plainArguments = exchange.call.arguments;
    return exchange;
}

} // namespace

// Both contexts keep a reference to the options, which must therefore outlive the Site.
Site::Site(const Options& options)
    : m_live(options.context, options, Purpose::Live)
    , m_training("kesp1", options, Purpose::Training)
{}

std::optional<Exchange> Site::route(const HttpRequest& request)
{
    // Clients without cookies carry the session id in the path; it is cut off here, so
    // "/a/messagebroker/amf;jsessionid=1" is looked up as "/a/messagebroker/amf".
    const QString path = request.url.path().section(";jsessionid=", 0, 0);
    if (const auto file = m_files.constFind(path); file != m_files.cend())
        return plain({.call = {.name = file->name}, .book = [reply = file->reply] { return reply; }});

    WebContext* context = find(path.section('/', 1, 1));
    if (!context)
        return std::nullopt;
    const QString page = path.section('/', 2);
    if (page == "TestServlet" && !request.isPost)
        return plain(lineProbe(request.url), context->name());
    if (page == "loginCenter" && request.isPost)
        return plain(loginCentre(*context, request), context->name());
    if (page == "messagebroker/amf" && request.isPost)
        return broker(*context, request);
    return std::nullopt;
}

Books& Site::books(const QString& context)
{
    WebContext* found = context.isEmpty() ? &m_live : find(context);
    if (!found)
        throw std::invalid_argument("no such context: " + context.toStdString());
    return found->books();
}

void Site::expireSessions()
{
    m_live.expireSessions();
    m_training.expireSessions();
}

void Site::serve(const QString& path, HttpReply reply)
{
    // The key always starts with a slash, as request paths do, while the name stays as given.
    // Serving a path again replaces its earlier reply.
    m_files.insert(path.startsWith('/') ? path : '/' + path, {path, std::move(reply)});
}

WebContext* Site::find(const QString& context)
{
    if (context == m_live.name())
        return &m_live;
    return context == m_training.name() ? &m_training : nullptr;
}

} // namespace sim
