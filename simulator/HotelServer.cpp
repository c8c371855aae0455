/*
 * Runs a simulated hotel's HTTP server from three parts and forwards the public calls to the part
 * that holds the state. The listener passes a request to the site, which turns it into an exchange
 * or nothing; the switchboard then handles the exchange on the same connection, and a request
 * without one gets a 404. The journal, mishaps and held answers are the switchboard's, while
 * books, sessions and served files are the site's.
 */
#include "HotelServer.h"

#include "hotel/Messages.h"
#include "hotel/Operation.h"
#include "web/Listener.h"
#include "web/Site.h"
#include "web/Switchboard.h"

#include <QTextCodec>

namespace sim {

struct HotelServer::Parts {
    explicit Parts(Options chosen)
        : options(std::move(chosen))
        , site(options)
        , switchboard(options.keepJournal)
        , listener(options.port, [this](const HttpRequest& request, const Connection& connection) {
            if (const auto exchange = site.route(request))
                switchboard.handle(*exchange, connection);
            else
                connection.send({.status = 404});
        })
    {}

    // Construction follows this order and destruction reverses it. The site reads `options`
    // because `chosen` has been moved from by then, and the listener comes last because its
    // callback uses the two members above it.
    Options options;
    Site site;
    Switchboard switchboard;
    Listener listener;
};

HotelServer::HotelServer(Options options)
    : m_parts(std::make_unique<Parts>(std::move(options)))
{}

HotelServer::~HotelServer() = default;

QString HotelServer::line() const
{
    return QString("http://127.0.0.1:%1/").arg(m_parts->listener.port());
}

QString HotelServer::registrationCode() const
{
    const Options& options = m_parts->options;
    const QString lines = options.context == "razaduvu" ? line() + options.context : line();
    const QStringList fields{options.hotelCode, options.hotelName, "浙江", "杭州", lines};
    return QTextCodec::codecForName("GB2312")->fromUnicode(fields.join('|')).toBase64();
}

void HotelServer::setLineOpen(bool open)
{
    m_parts->listener.setOpen(open);
}

const QList<Call>& HotelServer::journal() const
{
    return m_parts->switchboard.journal();
}

QList<Call> HotelServer::calls(const QString& name) const
{
    // Filters a copy, so the journal itself keeps the other calls.
    QList<Call> named = journal();
    named.removeIf([&](const Call& call) { return call.name != name; });
    return named;
}

void HotelServer::clearJournal()
{
    m_parts->switchboard.clearJournal();
}

void HotelServer::on(const QString& name, Mishap mishap)
{
    m_parts->switchboard.addRule(name, std::move(mishap));
}

void HotelServer::setMishaps(std::function<std::optional<Mishap>(const Call&)> source)
{
    m_parts->switchboard.setSource(std::move(source));
}

void HotelServer::clearMishaps()
{
    m_parts->switchboard.clearMishaps();
}

int HotelServer::heldCount() const
{
    return m_parts->switchboard.heldCount();
}

void HotelServer::release(const QString& name)
{
    m_parts->switchboard.release(name);
}

QList<Call> HotelServer::heldCalls() const
{
    return m_parts->switchboard.heldCalls();
}

void HotelServer::releaseAt(int index)
{
    m_parts->switchboard.releaseAt(index);
}

void HotelServer::expireSessions()
{
    m_parts->site.expireSessions();
}

void HotelServer::sendMessage(const QString& checkType, const QString& rmno, const QString& remark,
                              const QString& context)
{
    sendFromFrontDesk(m_parts->site.books(context), checkType, rmno, remark, m_parts->options.now());
}

void HotelServer::serve(const QString& path, QByteArray body, int status)
{
    m_parts->site.serve(path,
                        {.status = status, .type = "application/octet-stream", .body = std::move(body)});
}

// The handler covers the whole body, so a `Fault` from any step gives none. An `SqlError` is not a
// `Fault` and still reaches the caller.
std::optional<QStringList> HotelServer::roomsChangedBy(const Call& call)
try {
    const Operation& operation = findOperation(call, m_parts->options.newGeneration);
    if (!operation.changes)
        return std::nullopt;
    // Plain arguments have the same positions with or without the 2, so one function serves both
    // forms.
    return operation.changes(m_parts->site.books(call.context), call.plainArguments);
} catch (const Fault&) {
    return std::nullopt;
}

Rows HotelServer::query(const QString& sql, const QString& context)
{
    return m_parts->site.books(context).run(sql);
}

void HotelServer::execute(const QString& sql, const QString& context)
{
    query(sql, context);
}

} // namespace sim
