/*
 * Plays the server by hand to check what the delegates send and how they treat each kind of
 * answer. A test starts a call, takes the request from server.next(), answers, closes or holds it
 * back, and then reads the result or fault from outcome. The session's state lives in the
 * ServiceLocator singleton, which the tests change directly. Calls after the login need
 * session_invalid to be false, so a test clears it itself or through logIn.
 */
#include "CallPathTest.h"
#include "business/delegates/FCommonFacadedelegate.h"
#include "entity/Account.h"
#include "entity/AccountArticle.h"
#include "models/TheData.h"
#include "models/TheModel.h"
#include "platform/amf/Captures.h"
#include "util/AppMonitor.h"
#include "util/DateUtils.h"
#include "util/UserManager.h"

using amf::Value;

namespace {

using CallPath = CallPathTest;

/// The request is the captured one, but for its own id.
void expectCaptured(const RawServer::Request& request, const QString& name)
{
    const Value accepted = capturedRequest(name);
    const Value sent = request.message();
    EXPECT_EQ(request.call().target, "null");
    EXPECT_THAT(sent["messageId"].toString().toStdString(),
                testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    // The id is new for each message, and the headers are compared on their own below, so both are
    // taken from the capture before the rest has to be equal.
    EXPECT_EQ(sent.with("messageId", accepted["messageId"]).with("headers", accepted["headers"]), accepted);

    const QStringList headers = accepted["headers"].traits().names;
    // The names may come in any order, but none may be missing or added; the values are then
    // compared name by name.
    EXPECT_THAT(sent["headers"].traits().names, testing::UnorderedElementsAreArray(headers));
    for (const QString& header : headers)
        EXPECT_EQ(sent["headers"][header], accepted["headers"][header]);
}

} // namespace

TEST_F(CallPath, SendsWhatTheCapturedBrokerAccepted)
{
    AppMonitor::macAddress = "IOS-00000000-0000-0000-0000-000000000000";
    AppMonitor::ipAddress = "192.168.0.1";
    postLogin().reply("0123456789abcdef0123456789abcdef");
    const RawServer::Request ping = server.next();
    expectCaptured(ping, "ping");
    // Hands the client the headers of the captured login, since expectCaptured compares each of
    // them in the login that follows.
    ping.acknowledge({}, {{"headers", capturedRequest("login")["headers"]}});
    expectCaptured(server.next(), "login");

    // The calls below are compared with captures, so the hotel and its group come from the
    // captured login as well.
    const UserDto login = amf::toRecord<UserDto>(capturedResult("login")).value();
    UserManager::setHotelGroup(login.hotelGroup);
    UserManager::setHotel(login.hotel);
    locator.userDto.emplace().loginType = login.loginType;
    locator.userDto->authCode = login.authCode; // which must not travel
    locator.session_invalid = false;
    TheData::getInstance().isNewService = true;
    TheModel model;
    model.roomStaClass.emplace().width = 110;
    model.roomStaClass->height = 80;
    model.roomStaClass->isBuilding = model.roomStaClass->isColumn = "F";
    // Places 2 and 3 of the captured body hold the account and its article lines. The posting
    // below is built from them, so it also shows that the records lose nothing on the way from AMF
    // and back.
    const Rows posting = capturedRequest("posting")["body"].items();

    const std::pair<QString, std::function<void()>> calls[]{
        {"rooms", [&] { facade().findRealTimeRoomSta(model); }},
        {"guest-rows", [&] { facade().findRoomToopTipByRoomNo("0101", 2, 9); }},
        {"folio-rows", [&] { facade().findRoomStaClassDtoByRoomNo("0101", 2, 9); }},
        {"folio-by-id", [&] { facade().findMasterById(3000000001); }},
        {"fault-with-detail", [&] { facade().updateRoomSta("0106,", "R"); }},
        {"message-rows",
         [&] { facade().findRoomCheckReportInfoDtoBySearchDtoForPhone({}, "S", {}, model.messageQuery()); }},
        {"rental-rows",
         [&] {
             outcome.of<FCommonFacadedelegate>().listBySyslistMeta(2, 9, "list_rental_mobile",
                                                                   "a.accnt = 3000000001");
         }},
        {"posting",
         [&] {
             facade().saveAccountArticle(amf::toRecord<Account>(posting[2]).value(),
                                         amf::toRecords<AccountArticle>(posting[3]));
         }},
    };
    // Each request is taken and acknowledged before the next call starts, so that server.next()
    // belongs to the name being traced.
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(qPrintable(name));
        call();
        const RawServer::Request request = server.next();
        expectCaptured(request, name);
        request.acknowledge();
    }
    EXPECT_TRUE(locator.userDto->authCode.isNone()) << "the held record keeps its rights";
}

TEST_F(CallPath, RefusesACallWithoutASessionOrWhileOneIsPending)
{
    // One delegate serves the whole test, because a pending call is what makes it refuse the next.
    const ZiruVerFacadeDelegate delegate = facade();
    EXPECT_FALSE(delegate.updateRoomSta("101", "R"));
    logIn();
    const int before = server.requestCount();

    EXPECT_TRUE(delegate.updateRoomSta("102", "R"));
    EXPECT_FALSE(delegate.updateRoomSta("103", "R"));
    // Closing without an answer leaves open whether the server carried out the change, hence a
    // fault in doubt. It also ends the pending call, so room 104 is accepted next.
    server.next().close();
    EXPECT_TRUE(outcome.fault().isInDoubt());

    EXPECT_TRUE(delegate.updateRoomSta("104", "R"));
    server.next().acknowledge();
    // An acknowledgement without a body reaches the caller as this text, not as an empty value.
    EXPECT_EQ(outcome.result(), Value("没有获得任何消息"));
    EXPECT_FALSE(delegate.isRequesting());
    // Of the calls for 102, 103 and 104 only the first and the last went out; the one for 101 was
    // refused before the count was taken.
    EXPECT_EQ(server.requestCount(), before + 2);
}

TEST_F(CallPath, AFaultSetsTheServerClockAndThenMeetsTheHook)
{
    logIn();
    const QDateTime serverTime = clock.now().addSecs(500);
    QList<QDateTime> seenByHook;
    // Returning true marks the fault as dealt with, and it then never reaches outcome. The time is
    // noted inside the hook to prove that the clock was set before the hook ran.
    locator.errorMessageFunction = [&](const Fault& fault) {
        seenByHook.append(DateUtils::serverTime());
        return fault.faultDetail == "SESSION_INVALID";
    };
    const auto fail = [&](const ZiruVerFacadeDelegate& delegate, const char* detail) {
        delegate.findMasterById(1);
        server.next().fault({{"faultDetail", detail}, {"timestamp", double(serverTime.toMSecsSinceEpoch())}});
        waitForNetwork();
    };

    fail(facade(), "SESSION_INVALID");
    EXPECT_TRUE(outcome.faults.isEmpty());
    fail(facade(), "房号不存在");
    EXPECT_EQ(outcome.fault().detailOr("失败"), "房号不存在");

    ZiruVerFacadeDelegate poll = facade();
    // With the hook switched off, the same detail that was swallowed above arrives as an ordinary
    // fault. It is not in doubt, since the server did answer.
    poll.useErrorMessageFunction = false;
    fail(poll, "SESSION_INVALID");
    EXPECT_FALSE(outcome.fault().isInDoubt());
    // Two entries for three faults: the poll's never met the hook.
    EXPECT_THAT(seenByHook, testing::ElementsAre(serverTime, serverTime));

    facade().findMasterById(1);
    server.next().acknowledge("folio", {{"timestamp", double(serverTime.toMSecsSinceEpoch() + 1000)}});
    outcome.result();
    clock.advance(5s);
    EXPECT_EQ(DateUtils::serverTime(), serverTime.addSecs(1));
}

TEST_F(CallPath, ANewLoginKeepsNothingOfTheLastOne)
{
    logIn();
    locator.userDto.emplace().user.emplace().code = "FIRST";
    facade().findMasterById(1);
    const RawServer::Request first = server.next();
    EXPECT_THAT(first.message()["headers"]["userDto"].toString(), Holds("FIRST"));
    first.reply(first.acknowledgement(), 200, "Set-Cookie: JSESSIONID=first; Path=/kesp\r\n");
    outcome.result();
    facade().findMasterById(2);
    // Left unanswered on purpose, so that the first user's call is still under way when the second
    // login begins.
    const RawServer::Request late = server.next();
    EXPECT_THAT(late.head, Holds("JSESSIONID=first"));

    const RawServer::Request login = presentToken("second");
    EXPECT_THAT(login.head, testing::Not(Holds("JSESSIONID")));
    EXPECT_EQ(login.message()["headers"]["userDto"], Value(""));
    // The first user's call is answered after the second has logged in, with a cookie of its own.
    late.reply(late.acknowledgement("for the first user"), 200,
               "Set-Cookie: JSESSIONID=late; Path=/kesp\r\n");
    // Acknowledged after the late answer, so a client that took any answer for the current one
    // would give the first user's result here.
    login.acknowledge("for the second user");
    waitForNetwork();
    EXPECT_EQ(outcome.result(), Value("for the second user"));
    locator.session_invalid = false;
    facade().findMasterById(3);
    // The late answer's cookie must not be taken over, or the second user would go on in the first
    // one's session.
    EXPECT_THAT(server.next().head, testing::Not(Holds("JSESSIONID=late")));
}

TEST_F(CallPath, DestinationsThatDifferAfterTheBarShareTheirChannel)
{
    // The part after the bar sets apart two objects for one destination: "facade|poll" still calls
    // "facade", over the same channel set. Another endpoint gets a channel set of its own.
    const RemoteObject& plain = locator.getService("facade");
    const RemoteObject& suffixed = locator.getService("facade|poll");
    EXPECT_NE(&plain, &suffixed);
    EXPECT_EQ(suffixed.destination, "facade");
    EXPECT_EQ(plain.channelSet, suffixed.channelSet);
    EXPECT_NE(plain.channelSet, locator.getService("facade", "http://other/").channelSet);
}
