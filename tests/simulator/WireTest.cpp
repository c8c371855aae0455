#include "Caller.h"

#include <QTextCodec>

using amf::Value;

namespace {

QStringList sortedMembers(const Value& object)
{
    QStringList names = object.traits().names;
    names.sort();
    return names;
}

TEST(SimulatorWire, AnswersTheCapturedRequestsAsTheCapturedBrokerDid)
{
    sim::HotelServer server;
    server.execute("UPDATE rooms SET rmno = '0' || rmno"); // as the rooms of the captures are numbered
    Caller caller(server);
    caller.logIn();

    for (const QString name : {"ping", "rooms", "guest-rows", "folio-rows", "folio-by-id", "message-rows",
                               "rental-rows", "posting", "fault-with-detail", "fault-unknown-operation"}) {
        SCOPED_TRACE(name.toStdString());
        const Value answer = answerTo(caller.sendBytes(capture(name + ".request.amf")));
        const Value expected = capturedReply(name);
        EXPECT_EQ(answer.traits().className, expected.traits().className);
        EXPECT_EQ(sortedMembers(answer), sortedMembers(expected));
        for (const char* member : {"correlationId", "faultCode", "faultDetail"})
            EXPECT_EQ(answer[member].toString(), expected[member].toString());
        EXPECT_EQ(answer["body"].kind(), expected["body"].kind());
        EXPECT_EQ(answer["body"].traits().className, expected["body"].traits().className);
    }
}

TEST(SimulatorWire, RefusesCallsThatDoNotFitTheirOperation)
{
    sim::HotelServer server;
    Caller caller(server);
    caller.logIn();
    const Value check = Value::object("com.velmora.entity.RoomCheck", {{"rmno", "101"}});
    const QString unfit = "Server.ResourceUnavailable";
    const QString encoding = "Client.Message.Encoding";

    const std::tuple<QString, amf::List, QString> cases[] = {
        {"updateRoomSta", {"101"}, unfit},
        {"updateRoomSta2", {"101", "D"}, unfit},
        {"updateRoomSta2", {2, 9, "101", "D"}, unfit},
        {"updateRoomSta2", {9.0, 2.0, "101", "D"}, "Server.Processing"},
        {"selectIsTrue2", {2.0, 9.0, "标准", 2.0, 9.0}, unfit},
        {"listBySql", {"select 1"}, unfit},
        {"saveRepairBase", {Value::object("com.velmora.entity.RepairBase", {}), 1.0}, unfit},
        {"addRoomCheck", {Value::array({check})}, unfit},
        {"addRoomCheck", {Value::collection({Value::map()})}, unfit},
        {"addRoomCheck", {Value::collection({check.with("mSta", "I")})}, encoding},
        {"addRoomCheck", {Value::collection({check.with("accnt", 1.0)})}, encoding},
    };
    for (const auto& [operation, arguments, code] : cases)
        EXPECT_EQ(answerTo(caller.start(operation, arguments))["faultCode"].toString(), code)
            << operation.toStdString();

    const Value good = capturedRequest("folio-rows");
    EXPECT_EQ(answerTo(caller.send(good.with("extra", 1)))["faultCode"].toString(), encoding);
    const Value brokenHeader = good.with("headers", Value::map({{"userDto", R"({"a":"\"})"}}));
    EXPECT_EQ(answerTo(caller.send(brokenHeader))["faultCode"].toString(), encoding);
}

TEST(SimulatorWire, TheOldGenerationKnowsNoOperationWithA2)
{
    sim::HotelServer server({.newGeneration = false});
    Caller caller(server);
    caller.logIn();
    EXPECT_EQ(answerTo(caller.send(capturedRequest("folio-by-id")))["faultCode"].toString(),
              "Server.ResourceUnavailable");
    EXPECT_EQ(caller.call("findMasterById", {3000000001.0})["masterBase"]["rmno"].toString(), "101");
}

TEST(SimulatorWire, ACallNeedsALoginAndItsCookie)
{
    sim::HotelServer server;
    Caller caller(server);
    const auto ask = [&] { return answerTo(caller.send(capturedRequest("folio-by-id"))); };

    EXPECT_EQ(ask()["faultDetail"].toString(), "SESSION_INVALID");
    caller.logIn();
    server.expireSessions();
    EXPECT_EQ(ask()["faultDetail"].toString(), "SESSION_INVALID");
    caller.logIn();
    EXPECT_TRUE(ask()["body"].isObject());
    caller.forgetCookies();
    EXPECT_EQ(ask()["faultCode"].toString(), "Server.Processing.DuplicateSessionDetected");
}

TEST(SimulatorWire, TheLoginCentreChecksHotelAccountPasswordAndLock)
{
    sim::HotelServer server;
    server.execute("UPDATE users SET password = 'a+b &密' WHERE code = 'HK1'");
    server.execute("UPDATE users SET refusal = '494' WHERE code = 'HK2'");
    Caller caller(server);
    const auto outcome = [&](const QByteArray& fields) {
        return caller.postForm("type=LOGIN_TYPE_HOTEL&" + fields).section(';', 0, 0);
    };

    EXPECT_EQ(outcome("typeCode=H002&userName=HK1&password=123456"), "faultCode=498");
    EXPECT_EQ(outcome("typeCode=H001&userName=HK3&password=123456"), "faultCode=501");
    EXPECT_EQ(outcome("typeCode=H001&userName=HK1&password=123456"), "faultCode=500");
    EXPECT_EQ(outcome("typeCode=H001&userName=HK2&password=123456"), "faultCode=494");
    const QString token = outcome("typeCode=H001&userName=HK1&password=a%2Bb+%26%E5%AF%86");
    EXPECT_EQ(server.journal().last().arguments, (amf::List{"HK1", "H001", "LOGIN_TYPE_HOTEL"}));

    EXPECT_EQ(Caller(server, "kesp1").logInWith(token)["faultCode"].toString(), "Server.Processing");
    EXPECT_EQ(caller.logInWith(token)["body"]["user"]["code"].toString(), "HK1");
}

TEST(SimulatorWire, TheRegistrationCodeLeadsToTheHotelsContext)
{
    sim::HotelServer server({.context = "razaduvu"});
    const QByteArray code = QByteArray::fromBase64(server.registrationCode().toLatin1());
    EXPECT_EQ(QTextCodec::codecForName("GB2312")->toUnicode(code),
              "H001|湖畔酒店|浙江|杭州|" + server.line() + "razaduvu");

    Caller caller(server);
    EXPECT_EQ(bodyOf(caller.get("razaduvu/TestServlet?size=10")).size(), 10 * 1024);
    QNetworkReply* elsewhere = caller.get("kesp/TestServlet?size=10");
    bodyOf(elsewhere);
    EXPECT_EQ(elsewhere->error(), QNetworkReply::ContentNotFoundError);
}

} // namespace
