#include "RawServer.h"
#include "platform/amf/Reader.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/RemoteObject.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "support/Waiting.h"

#include <QProcess>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>

using amf::Value;
using Lane = HttpRequest::Lane;

namespace {

class Remoting : public testing::Test {
protected:
    Remoting() { connectTo(server.url()); }
    ~Remoting() override
    {
        clock.advance(1min); // a deadline that is still running would answer a second time
        handleEvents();
        EXPECT_EQ(answers.size(), qsizetype(0)) << "an answer too many";
        EXPECT_EQ(HttpCall::underWay(), 0);
    }

    void connectTo(const QString& url) { service.channelSet = std::make_shared<Channel>(http, url); }

    void call(const QString& operation = "post", Lane lane = Lane::Foreground)
    {
        service.call(operation, {}, lane)
            ->responders.emplace_back(
                [this](const AsyncToken&, const Answer& answer) { answers.append(answer); });
    }

    /// Makes a call on a new channel, and gives it as it arrives.
    RawServer::Request firstCall()
    {
        call();
        server.acceptPing();
        return server.next();
    }

    /// The next answer: the code of a fault, or the text of a result.
    QString outcome()
    {
        if (!waitUntil([this] { return !answers.isEmpty(); }))
            return "no answer";
        const Answer answer = answers.takeFirst();
        return answer.message[answer.isFault ? "faultCode" : "body"].toString();
    }

    /// Shows that the channel still works, and that no copy of an earlier request comes first.
    void expectNextCallToWork()
    {
        call("next");
        const RawServer::Request request = server.next();
        EXPECT_EQ(request.message()["operation"], Value("next"));
        request.acknowledge("done");
        EXPECT_EQ(outcome(), "done");
    }

    TestClock clock;
    RawServer server;
    HttpClient http;
    RemoteObject service{.destination = "facade", .requestTimeout = 30s};
    QList<Answer> answers;
};

/// Made afresh, so that it never runs out.
QSslConfiguration selfSignedFor(const QString& address)
{
    const QTemporaryDir folder;
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    openssl.startCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -keyout key "
        "-out certificate -subj /CN=hotel-"
        + address + " -addext subjectAltName=IP:" + address);
    QFile key(folder.filePath("key"));
    if (!openssl.waitForFinished() || openssl.exitCode() != 0 || !key.open(QIODevice::ReadOnly))
        throw std::runtime_error("openssl made no certificate");

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPrivateKey(QSslKey(&key, QSsl::Ec));
    tls.setLocalCertificateChain(QSslCertificate::fromPath(folder.filePath("certificate")));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

QSslConfiguration trusted(const QSslConfiguration& tls)
{
    QSslConfiguration device = QSslConfiguration::defaultConfiguration();
    device.addCaCertificate(tls.localCertificate());
    QSslConfiguration::setDefaultConfiguration(device);
    return tls;
}

} // namespace

TEST_F(Remoting, CallsWaitForOnePingAndThenCarryItsIdAndCookie)
{
    call("first");
    call("second", Lane::Background);
    const RawServer::Request ping = server.next();
    EXPECT_EQ(server.requestCount(), 1);
    ping.reply(ping.acknowledgement({}, {{"headers", Value::map({{"DSId", "ID-7"}})}}), 200,
               "Set-Cookie: JSESSIONID=abc\r\n");

    const std::array requests{server.next(), server.next()};
    EXPECT_NE(requests[0].call().response, requests[1].call().response);
    for (const RawServer::Request& request : {requests[1], requests[0]}) {
        EXPECT_THAT(request.head, Holds("Cookie: JSESSIONID=abc"));
        EXPECT_THAT(request.head, Holds("Content-Type: application/x-amf"));
        EXPECT_EQ(request.message()["headers"]["DSId"], Value("ID-7"));
        request.acknowledge(request.message()["operation"]);
        EXPECT_EQ(outcome(), request.message()["operation"].toString());
    }
    EXPECT_EQ(server.requestCount(), 3);
}

TEST_F(Remoting, ACallLeavesOnceWhenAFreshConnectionCloses)
{
    call();
    const RawServer::Request ping = server.next();
    ping.reply(ping.acknowledgement(), 200, "Connection: close\r\n");
    const RawServer::Request posting = server.next();
    ASSERT_NE(posting.socket, ping.socket);
    posting.close();

    EXPECT_EQ(outcome(), Fault::DeliveryInDoubt);
    expectNextCallToWork();
    EXPECT_EQ(server.requestCount(), 3);
}

TEST_F(Remoting, ACallLeavesOnceWhateverBecomesOfAReusedConnection)
{
    using Request = const RawServer::Request&;
    const std::pair<std::function<void(Request)>, const char*> mishaps[]{
        {[](Request posting) { posting.close(); }, Fault::DeliveryInDoubt},
        {[](Request posting) { posting.socket->abort(); }, Fault::DeliveryInDoubt},
        {[](Request posting) { posting.write("HTTP/1.1 20"), posting.close(); }, Fault::DeliveryInDoubt},
        {[](Request posting) { posting.write(RawServer::head(100) + "half"), posting.close(); },
         Fault::DeliveryInDoubt},
        {[](Request posting) { posting.reply("", 307, "Location: /again\r\n"); }, Fault::CallFailed},
        {[](Request posting) { posting.reply("", 401, "WWW-Authenticate: Basic realm=\"x\"\r\n"); },
         Fault::CallFailed},
        {[](Request posting) { posting.reply(posting.acknowledgement("done"), 500); }, Fault::CallFailed},
    };
    for (const auto& [mishap, code] : mishaps) {
        const int before = server.requestCount();
        SCOPED_TRACE(before / 3);
        connectTo(server.url());
        call();
        const RawServer::Request ping = server.next();
        ping.acknowledge();
        const RawServer::Request posting = server.next();
        ASSERT_EQ(posting.socket, ping.socket);
        mishap(posting);

        EXPECT_EQ(outcome(), code);
        expectNextCallToWork();
        EXPECT_EQ(server.requestCount(), before + 3);
    }
}

TEST_F(Remoting, ACallThatNeverLeftIsNotInDoubt)
{
    call();
    call();
    server.next().close();
    EXPECT_EQ(outcome(), Fault::MessageSend);
    EXPECT_EQ(outcome(), Fault::MessageSend);

    call();
    server.next();
    clock.advance(30s);
    EXPECT_EQ(outcome(), Fault::MessageSend);
    EXPECT_EQ(server.requestCount(), 2);

    const RawServer::Request last = firstCall();
    last.reply(last.acknowledgement("done"), 200, "Connection: close\r\n");
    EXPECT_EQ(outcome(), "done");
    server.stopListening();
    call();
    EXPECT_EQ(outcome(), Fault::MessageSend);

    connectTo("no address");
    call();
    EXPECT_TRUE(answers.isEmpty()) << "answered before the call had returned";
    EXPECT_EQ(outcome(), Fault::MessageSend);
}

TEST_F(Remoting, TheDeadlineCoversThePingAndAReplyThatDrips)
{
    call();
    const RawServer::Request ping = server.next();
    clock.advance(10s);
    ping.acknowledge();
    const RawServer::Request request = server.next();
    const QByteArray reply = request.acknowledgement("late");
    request.write(RawServer::head(reply.size()));
    for (int second = 10; second < 30; ++second) {
        ASSERT_TRUE(answers.isEmpty()) << "ended after " << second << " seconds";
        request.write(reply.sliced(second - 10, 1));
        QTest::qWait(5);
        clock.advance(1s);
    }
    EXPECT_EQ(answers.size(), 1);
    EXPECT_EQ(outcome(), Fault::RequestTimeout);
    waitUntil([&] { return request.socket->state() == QAbstractSocket::UnconnectedState; });
    expectNextCallToWork();
}

TEST_F(Remoting, HangingBackgroundCallsHoldUpNoOther)
{
    constexpr int polls = 10;
    constexpr int connections = 6;
    for (int i = 0; i < polls; ++i)
        call("poll", Lane::Background);
    server.acceptPing();
    for (int i = 0; i < connections; ++i)
        server.next();
    expectNextCallToWork();

    clock.advance(30s);
    for (int i = 0; i < polls; ++i)
        EXPECT_EQ(outcome(), i < connections ? Fault::RequestTimeout : Fault::MessageSend);
}

TEST_F(Remoting, AHostileValueEndsAsOneFault)
{
    // Each list holds the one before it twice, so that forty of them unfold to a million million values.
    QByteArray doubling = "0951 01 090101";
    for (int list = 1; list < 40; ++list)
        doubling += "090501" + ("09" + QByteArray(1, char(list * 2)).toHex()).repeated(2);
    // Two lists, each 40 deep on the wire, of which the second ends in the first.
    const QByteArray forty = QByteArray("090301").repeated(40);
    const QByteArray stacked = "090501" + forty + "01" + forty + "0902";

    const std::tuple<const char*, const char*, QByteArray> values[]{
        {"deeply nested", "nested too deeply", QByteArray("090301").repeated(100'000) + "01"},
        {"nested through a reference", "nested too deeply", stacked},
        {"a list that holds itself", "cyclic reference", "090301 0900"},
        {"a map that holds itself", "cyclic reference", "0a0b01 036b 0a00 01"},
        {"doubling references", "too large", doubling},
        {"a long text over and over", "too large",
         "09c09c41 01 06c09c41" + QByteArray("61").repeated(526'112) + QByteArray("0600").repeated(526'111)},
        {"a reference to no text", "reference to nothing", "0602"},
        {"a reference to no object", "reference to nothing", "0a08"},
        {"a reference to no class", "reference to nothing", "0a05"},
        {"a list of 268 million", "cut short", "09ffffffff 01"},
        {"a text of 268 million", "cut short", "06ffffffff"},
        {"a class of 33 million members", "too large", "0afffffff3 01"},
        {"a class that reads itself", "unknown externalizable class", "0a07 0358 01"},
        {"an unknown kind", "unknown kind of value", "7f"},
    };
    firstCall().acknowledge();
    outcome();
    for (const auto& [name, reason, hex] : values) {
        SCOPED_TRACE(name);
        EXPECT_THAT([bytes = QByteArray::fromHex(hex)] { amf::Reader(bytes).readValue(); },
                    testing::ThrowsMessage<amf::DecodeError>(testing::StrEq(reason)));
        call();
        server.next().reply(QByteArray::fromHex("0003 0000 0001 0000 0000 00000001 11" + hex));
        EXPECT_EQ(outcome(), Fault::CallFailed);
    }
    expectNextCallToWork();
}

TEST_F(Remoting, AReplyThatIsNoWholePacketEndsAsOneFault)
{
    const RawServer::Request first = firstCall();
    const qsizetype wholeSize = first.acknowledgement("done").size();
    first.reply("<!DOCTYPE html><html><body>请先登录无线网络</body></html>");
    EXPECT_EQ(outcome(), Fault::CallFailed);

    call();
    server.next().reply("<html>Bad Gateway</html>", 502);
    EXPECT_EQ(outcome(), Fault::CallFailed);

    for (qsizetype size = 0; size < wholeSize; ++size) {
        call();
        const RawServer::Request request = server.next();
        request.reply(request.acknowledgement("done").first(size));
        ASSERT_EQ(outcome(), Fault::CallFailed) << "cut to " << size;
    }
}

TEST_F(Remoting, AReplyWithoutAnEndIsCutOff)
{
    firstCall().write(RawServer::head(qsizetype(1) << 40) + QByteArray(17 << 20, 'x'));
    EXPECT_EQ(outcome(), Fault::CallFailed);
    expectNextCallToWork();
}

TEST_F(Remoting, AnAnswerToAnotherCallIsNoSuccess)
{
    const RawServer::Request earlier = firstCall();
    earlier.acknowledge("done", {{"correlationId", "ANOTHER"}});
    EXPECT_EQ(outcome(), Fault::AcknowledgeFailed);

    call();
    server.next().reply(earlier.acknowledgement("done", {{"correlationId", {}}}));
    EXPECT_EQ(outcome(), Fault::AcknowledgeFailed);

    call();
    const RawServer::Request request = server.next();
    request.reply(amf::Packet{{}, {{request.call().response + "/onResult", "", "no message"}}}.encode());
    EXPECT_EQ(outcome(), Fault::AcknowledgeFailed);
}

TEST_F(Remoting, SpeaksHttpsHoweverTheSchemeIsWritten)
{
    RawServer secure(trusted(selfSignedFor("127.0.0.1")));
    for (const char* scheme : {"https", "HTTPS"}) {
        connectTo(secure.url("/", scheme));
        call();
        secure.acceptPing();
        secure.next().acknowledge("secret");
        EXPECT_EQ(outcome(), "secret");
    }

    call();
    secure.next().close();
    EXPECT_EQ(outcome(), Fault::DeliveryInDoubt);
    EXPECT_EQ(secure.requestCount(), 5);
}

TEST_F(Remoting, SendsNothingToAServerThatCannotProveWhoItIs)
{
    const RawServer untrusted(selfSignedFor("127.0.0.1"));
    const RawServer ofAnotherName(trusted(selfSignedFor("10.0.0.1")));
    for (const RawServer* impostor : {&untrusted, &ofAnotherName}) {
        for (const char* scheme : {"https", "HTTPS"}) {
            connectTo(impostor->url("/", scheme));
            call();
            EXPECT_EQ(outcome(), Fault::MessageSend);
        }
        EXPECT_EQ(impostor->requestCount(), 0);
    }
}
