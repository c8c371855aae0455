/*
 * Plays the server's side of a login, which takes two requests: a form post with the user name and
 * password, and then an AMF call that presents the token from the reply. `postLogin` and
 * `presentToken` hand a test the request that arrived; the test answers it and then reads from
 * `outcome` what the callbacks were told.
 */
#include "CallPathTest.h"
#include "util/AppMonitor.h"

using amf::Value;

namespace {

using LoginExchange = CallPathTest;

} // namespace

TEST_F(LoginExchange, PostsAFormThatSurvivesAnyPassword)
{
    locator.defaultEndpoint += "/messagebroker/amf";
    const RawServer::Request post = postLogin("a+b&c=d 密%");
    EXPECT_THAT(post.head, Holds("POST /kesp/loginCenter/messagebroker/amf HTTP/1.1"));
    EXPECT_THAT(post.head, Holds("Content-Type: application/x-www-form-urlencoded"));
    EXPECT_EQ(post.body,
              "userName=HK1&password=a%2Bb%26c%3Dd%20%E5%AF%86%25&typeCode=H001&type=LOGIN_TYPE_HOTEL");
}

TEST_F(LoginExchange, TurnsARefusalIntoItsMessage)
{
    // Pairs are split at semicolons and each at its equals signs, so `a=b` as a faultString gives
    // "a". A repeated key takes its last value, a piece without an equals sign is skipped, and
    // codes are compared untrimmed: " 500" is not 500.
    const std::pair<QByteArray, QString> refusals[]{
        {"faultCode=500;faultString=wrong", "用户名或密码错误！"},
        {"faultCode=500", "用户名或密码错误！"},
        {"other=1;noise;faultCode=501;faultCode=510", "该工作站未注册，不允许登录此应用！"},
        {"faultCode=1;faultDetail=  ", "抱歉，权限不足，无法进入系统，请联系系统管理员！"},
        {"faultCode=1;faultDetail= 夜班不可登录 ", " 夜班不可登录 "},
        {"faultCode=999;faultString=a=b;faultDetail=c", "a"},
        {"faultCode= 500;faultString=a%20b", "a%20b"},
        {"faultString=first;faultString=later;faultString", "later"},
        {";", ""},
    };
    for (const auto& [reply, message] : refusals) {
        postLogin().reply(reply);
        EXPECT_EQ(outcome.fault().faultString.str(), message) << reply.constData();
    }
    EXPECT_EQ(server.requestCount(), int(std::size(refusals)));
}

TEST_F(LoginExchange, SendsAnyOtherReplyOnAsTheToken)
{
    AppMonitor::macAddress = "IOS-a.b:c-d";
    // An empty reply, or one with an equals sign in it, is still a token.
    for (const char* token : {" to=ken\n", ""}) {
        const RawServer::Request request = presentToken(token);
        const Value login = request.message()["body"].items().at(0);
        EXPECT_EQ(login["token"], Value(token));
        EXPECT_EQ(login["mac"], Value("IOSabcd"));
        EXPECT_EQ(login["ip"], Value(""));
        request.fault({{"faultDetail", "无效"}});
        EXPECT_EQ(outcome.fault().faultDetail, "无效");
    }
}

TEST_F(LoginExchange, AnyFailureOfThePostMeansThatTheLineIsUnreachable)
{
    const auto expectUnreachable = [this] {
        EXPECT_EQ(outcome.fault().faultString, "登录失败，服务器地址可能不正确");
    };
    postLogin().close();
    expectUnreachable();
    postLogin().reply("Not Found", 404);
    expectUnreachable();
    postLogin().reply("", 307, "Location: /elsewhere\r\n");
    expectUnreachable();

    postLogin();
    clock.advance(29s);
    EXPECT_TRUE(outcome.faults.isEmpty());
    clock.advance(1s);
    expectUnreachable();
    // Four posts gave four requests: the redirect was not followed and no post was repeated.
    EXPECT_EQ(server.requestCount(), 4);
}
