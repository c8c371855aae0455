/*
 * Measures server lines one at a time with growing test replies and hands the fastest to the
 * callback. connectUrl2() climbs through the sizes for one line, and lineDone() goes on to the
 * next line or, after the last, picks the winner. Addresses and speeds gather in m_lines, and the
 * object deletes itself at the end, so each measurement needs a new one.
 */
#include "ServerUrlUtil.h"

#include "constant/LoginConstant.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::array probeSizes{1, 10, 100, 500, 1000};

QString completed(QString line)
{
    if (!line.startsWith("http://", Qt::CaseInsensitive) && !line.startsWith("https://", Qt::CaseInsensitive))
        line.prepend("http://");
    return line.endsWith('/') ? line : line + '/';
}

double speedOf(const QByteArray& reply, Clock::Duration elapsed)
{
    // Counts decoded characters: 102400 of them in 500 ms are 100 / 0.5, a speed of 200.
    const double kilobytes = double(QString::fromUtf8(reply).size()) / 1024;
    // Avoids a division by zero; an empty reply must not win as infinitely fast.
    if (elapsed == 0ms)
        return kilobytes > 0 ? std::numeric_limits<double>::infinity() : 0;
    return std::ceil(kilobytes / (double(elapsed.count()) / 1000));
}

} // namespace

QStringList ServerUrlUtil::lines(const QString& urlStr)
{
    QStringList lines = urlStr.split(',', Qt::SkipEmptyParts);
    std::ranges::transform(lines, lines.begin(), completed);
    return lines;
}

QString ServerUrlUtil::endpoint(const QString& line, const QString& context)
{
    return line + context + "/messagebroker/amf";
}

bool ServerUrlUtil::isNoMessageEdition(const Text& clientType, const Text& clientVersion)
{
    return clientType == LoginConstant::CLIENT_TYPE_MURY
           && (kespContext == KESP
               || (kespContext == RAZADUVU && clientVersion == LoginConstant::CLIENT_VERSION_MURQ));
}

void ServerUrlUtil::getFastSpeedUrl(const QString& urlStr, Callback callBack)
{
    m_callBack = std::move(callBack);
    for (const QString& line : lines(urlStr))
        m_lines.push_back({line});
    // Completed, an empty line would make the web context a host name, and the password would go there.
    if (m_lines.empty())
        m_lines.emplace_back();
    connectUrl2(0, 0);
}

void ServerUrlUtil::connectUrl2(std::size_t line, std::size_t step)
{
    const QUrl url(m_lines[line].url + kespContext
                   + "/TestServlet?size=" + QString::number(probeSizes[step]));
    m_http.send({.url = url, .headers = {{"Cache-Control", "no-cache"}}, .deadline = 4s},
                [this, line, step, start = Clock::current().elapsed()](const HttpReply& reply) {
                    const Clock::Duration elapsed = Clock::current().elapsed() - start;
                    // A timeout leaves the speed that a smaller size has reached, while any other
                    // failure sets it to 0.
                    if (reply.outcome != HttpReply::Outcome::TimedOut)
                        m_lines[line].speed = reply.isOk() ? speedOf(reply.body, elapsed) : 0;
                    // A larger size is tried only after a reply in under a second, so a slow line
                    // is not burdened further.
                    if (reply.isOk() && elapsed < 1s && step + 1 < probeSizes.size())
                        connectUrl2(line, step + 1);
                    else
                        lineDone(line);
                });
}

void ServerUrlUtil::lineDone(std::size_t line)
{
    if (line + 1 < m_lines.size())
        return connectUrl2(line + 1, 0);

    // Among equal speeds max_element takes the first, which puts the earlier line ahead.
    const Line fastest = *std::max_element(m_lines.begin(), m_lines.end(),
                                           [](const Line& a, const Line& b) { return a.speed < b.speed; });
    deleteLater();
    // The callback is moved to a local and the winner is a copy, so both last even if the callback
    // destroys this object.
    if (const Callback callBack = std::move(m_callBack))
        callBack(fastest.url, fastest.speed);
}
