/*
 * Tests how the fastest of several server lines is chosen. The lines are paths on one local
 * server, asked one after another with growing sizes, and a test answers each request by hand.
 * Time comes from a clock that only the test moves, so the speeds, in units of 1024 characters a
 * second, are exact. The choice arrives in a callback, for which choice() waits.
 */
#include "util/ServerUrlUtil.h"

#include "platform/remoting/RawServer.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "support/Waiting.h"

namespace {

class LineProbe : public testing::Test {
protected:
    using Choice = std::pair<QString, double>;

    /// Each name is a line to the one server.
    void probe(const QStringList& names)
    {
        QStringList lines;
        for (const QString& name : names)
            lines.append(line(name));
        probeLines(lines.join(','));
    }
    void probeLines(const QString& lines)
    {
        (new ServerUrlUtil(&m_owner))->getFastSpeedUrl(lines, [this](const QString& url, double speed) {
            m_choice = {url, speed};
        });
    }
    QString line(const QString& name) const { return server.url('/' + name + '/'); }

    RawServer::Request expectRequest(const QString& name, int size)
    {
        const RawServer::Request request = server.next();
        EXPECT_THAT(
            request.head,
            Holds(
                QString("GET /%1/%2/TestServlet?size=%3 ").arg(name, ServerUrlUtil::kespContext).arg(size)));
        EXPECT_THAT(request.head, Holds("Cache-Control: no-cache"));
        // One call at a time, so that lines do not slow each other down while they are measured.
        EXPECT_EQ(HttpCall::underWay(), 1);
        return request;
    }
    void answer(const QString& name, int size, Clock::Duration after,
                const QString& reply = QString(1024, 'x'))
    {
        // The request must have arrived before the clock moves, and the reply must come after, so
        // that exactly this time is measured.
        const RawServer::Request request = expectRequest(name, size);
        clock.advance(after);
        request.reply(reply.toUtf8());
    }

    Choice choice()
    {
        waitUntil([this] { return m_choice.has_value(); });
        // Emptied on reading, so that a second probe in the same test waits for its own result.
        return std::exchange(m_choice, {}).value();
    }

    TestClock clock;
    RawServer server;

private:
    std::optional<Choice> m_choice;
    QObject m_owner;
};

} // namespace

TEST_F(LineProbe, AsksAQuickLineForEverMoreAndCountsItsLastAnswer)
{
    ServerUrlUtil::kespContext = ServerUrlUtil::RAZADUVU;
    probe({"slow", "quick", "equal"});
    // A full second for the first answer ends the probe of this line; no larger size is asked for.
    answer("slow", 1, 1000ms);
    for (const int size : {1, 10, 100, 500})
        answer("quick", size, 10ms);
    // 1024 characters in 300 ms are about 3.3 a millisecond-free unit, counted as 4; their 3072
    // bytes would give 10. The answers before it, at 10 ms, would give 100.
    answer("quick", 1000, 300ms, QString(1024, u'房')); // characters count, not bytes
    // 4096 characters in one second also make 4, and the earlier line wins the tie.
    answer("equal", 1, 1000ms, QString(4096, 'x'));
    EXPECT_EQ(choice(), Choice(line("quick"), 4));
}

TEST_F(LineProbe, ATimeOutKeepsTheSpeedSoFarAndAnErrorLosesIt)
{
    probe({"failing", "stalling"});
    // This speed of 1000 would win easily, but the error 500 that follows discards it.
    answer("failing", 1, 1ms);
    expectRequest("failing", 10).reply("", 500);
    // 1024 characters in 250 ms make 4, which outlasts the time-out of the next request.
    answer("stalling", 1, 250ms);
    expectRequest("stalling", 10);
    clock.advance(4s);
    EXPECT_EQ(choice(), Choice(line("stalling"), 4));
}

TEST_F(LineProbe, AnInstantAnswerWinsUnlessItIsEmpty)
{
    probe({"empty", "instant"});
    // No characters in no time must not count as infinitely fast.
    for (const int size : {1, 10, 100, 500, 1000})
        answer("empty", size, 0ms, "");
    for (const int size : {1, 10, 100, 500, 1000})
        answer("instant", size, 0ms);
    EXPECT_EQ(choice(), Choice(line("instant"), std::numeric_limits<double>::infinity()));
}

TEST_F(LineProbe, WhenNoLineAnswersTheFirstIsChosenInItsCompletedForm)
{
    const QString address = server.url("").mid(7);
    server.stopListening();
    // The empty entries and the lone bracket are no usable lines and must not be chosen or upset
    // the probe.
    probeLines(address + ",,[");
    EXPECT_EQ(choice(), Choice("http://" + address + '/', 0));
    probeLines("HTTPS://" + address + '/');
    EXPECT_EQ(choice(), Choice("HTTPS://" + address + '/', 0));
}
