/*
 * Checks the traffic statistics and the log that calls leave behind in debug mode. The fixture
 * turns that mode on and logs into a temporary folder; the tests make calls, answer them as the
 * server, and compare the counters of the one `ServiceAnalysis` instance and the log lines with
 * what went over the wire.
 */
#include "business/ServiceAnalysis.h"

#include "CallPathTest.h"
#include "platform/amf/Captures.h"
#include "platform/device/AppDescriptor.h"
#include "util/LogUtil.h"

#include <QTemporaryDir>

using amf::Value;
using testing::ElementsAre;
using testing::Not;

namespace {

class Traffic : public CallPathTest {
protected:
    Traffic()
    {
        // The at sign has to come first: "Tavlo @" in the first test leaves the mode off.
        AppDescriptor::current().description = "@Tavlo";
        LogUtil::start(folder.path());
    }

    QString log() const
    {
        // The path spells month, day and hour, here 12 o'clock on 5 March 2024. A file that does
        // not exist reads as empty text.
        QFile file(folder.filePath("log/202403/05/2024030512.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QStringList lines(const QString& part) const { return log().split('\n').filter(part); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(Traffic, IsNeitherCountedNorLoggedOutsideDebugMode)
{
    AppDescriptor::current().description = "Tavlo @";
    logIn();
    ServiceAnalysis::getInstance().printTraffic();
    EXPECT_EQ(ServiceAnalysis::getInstance().request + ServiceAnalysis::getInstance().response, 0);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Traffic, IsCountedAndTimedForEachOperation)
{
    logIn();
    const ServiceAnalysis& analysis = ServiceAnalysis::getInstance();
    for (const auto time : {100ms, 300ms, 500ms}) {
        const double before = analysis.request + analysis.response;
        facade().updateRoomSta("101", "R");
        const RawServer::Request request = server.next();
        EXPECT_EQ(request.message()["headers"]["flex.messaging.request.debug"], Value("Y"));
        clock.advance(time);
        request.acknowledge();
        outcome.result();
        const double envelopes = 80; // at most; only the messages are counted
        EXPECT_NEAR(analysis.request + analysis.response - before,
                    double(request.body.size() + request.acknowledgement().size()), envelopes);
    }
    EXPECT_THAT(lines(R"(目录:ziruVerFacadeService方法:updateRoomSta参数:["101","R"])"), testing::SizeIs(3));
    // The first such line belongs to the login. The average is the mean of the previous average
    // and the newest time: 100, then (100 + 300) / 2 = 200, then (200 + 500) / 2 = 350. The count
    // rises by two a call, one for the request and one for the answer.
    EXPECT_THAT(lines("接受数据  请求:").mid(1), ElementsAre(Holds("本次耗时:100 平均耗时:100统计:2"),
                                                             Holds("本次耗时:300 平均耗时:200统计:4"),
                                                             Holds("本次耗时:500 平均耗时:350统计:6")));

    facade().findMasterById(1);
    server.next().fault({{"faultCode", "Code"}, {"faultString", "text"}, {"faultDetail", "detail"}});
    outcome.fault();
    EXPECT_THAT(lines("失败  请求:"), ElementsAre(Holds("统计:2 fault:[Code] text , detail")));

    // This call stays unanswered, so its message id is the one entry left under the heading of
    // calls in progress.
    const RequestHandle pending = facade().findMasterById(2);
    analysis.printTraffic();
    EXPECT_THAT(log(),
                Holds(locator.defaultEndpoint + "?ziruVerFacadeService#updateRoomSta count:6 request:"));
    EXPECT_THAT(log().section("处理中Token统计", 1).split('\n', Qt::SkipEmptyParts),
                ElementsAre(Holds(pending->message["messageId"].toString())));
}

TEST_F(Traffic, NoTokenOrPasswordReachesTheLog)
{
    presentToken("secret-token", "secret-password")
        .fault({{"faultString", "secret-token has expired"}, {"faultDetail", "token=secret-token"}});
    outcome.fault();

    const Value record = capturedResult("login");
    presentToken("secret-token")
        .acknowledge(record.with("user", record["user"].with("password", "secret-hash")));
    locator.userDto = amf::toRecord<UserDto>(outcome.result());
    locator.session_invalid = false;
    facade().findMasterById(1);

    EXPECT_THAT(lines("方法:loginAppById"), ElementsAre(Holds("H001"), Holds("H001")));
    // The fault's text is still logged, with the token taken out of it. The token, the password
    // and the hash all begin with "secret", so the next check covers each of them.
    EXPECT_THAT(log(), Holds("has expired"));
    EXPECT_THAT(log(), Not(Holds("secret")));
}
