/*
 * Checks what becomes of calls while a channel opens and when connections fail, with a RawServer
 * whose every answer the test decides. A call normally takes two requests: a ping that opens the
 * channel and, once that is acknowledged, the call itself. The fault tells how far it got:
 * MessageSend if the call never left, DeliveryInDoubt if its connection ended before a whole
 * answer. Request counts prove that nothing is sent twice.
 */
#include "Remoting.h"

#include <QTest>

TEST_F(Remoting, CallsWaitForOnePingAndThenCarryItsIdAndCookie)
{
    call("first");
    call("second", Lane::Background);
    const RawServer::Request ping = server.next();
    // Both calls, though in different lanes, wait for the same ping.
    EXPECT_EQ(server.requestCount(), 1);
    ping.reply(ping.acknowledgement({}, {{"headers", Value::map({{"DSId", "ID-7"}})}}), 200,
               "Set-Cookie: JSESSIONID=abc\r\n");

    const std::array requests{server.next(), server.next()};
    EXPECT_NE(requests[0].call().response, requests[1].call().response);
    // Answers in the reverse of the order of arrival. Each request gets its own operation back as
    // the result, so an answer given to the wrong call would show.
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
    // Makes the client open another connection for the call, which therefore fails on a fresh one
    // and not on a reused one as in the next test.
    ping.reply(ping.acknowledgement(), 200, "Connection: close\r\n");
    const RawServer::Request posting = server.next();
    ASSERT_NE(posting.socket, ping.socket);
    posting.close();

    EXPECT_EQ(outcome(), Fault::DeliveryInDoubt);
    expectNextCallToWork();
    // The ping, the call that was cut off and the next call; a repeated call would make four.
    EXPECT_EQ(server.requestCount(), 3);
}

TEST_F(Remoting, ACallLeavesOnceWhateverBecomesOfAReusedConnection)
{
    using Request = const RawServer::Request&;
    // Each mishap is one that might tempt an HTTP client to send the request again. Where the
    // reply is whole, even a redirect or an error, the call has failed; where it is missing or
    // cut, delivery is in doubt.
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
        // Each round takes three requests, so counts of 0, 3 and 6 give 0, 1 and 2, the index of
        // the mishap.
        SCOPED_TRACE(before / 3);
        // Begins anew, so that every round has a ping whose connection the call can reuse.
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
    // One closed ping ends both calls that waited for it.
    server.next().close();
    EXPECT_EQ(outcome(), Fault::MessageSend);
    EXPECT_EQ(outcome(), Fault::MessageSend);

    call();
    // Takes the ping and leaves it unanswered until the deadline.
    server.next();
    clock.advance(30s);
    EXPECT_EQ(outcome(), Fault::MessageSend);
    EXPECT_EQ(server.requestCount(), 2);

    const RawServer::Request last = firstCall();
    // Closing this connection forces the next call to open another, which a server that has
    // stopped listening refuses.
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

// The 30 seconds count from the call itself. The ping uses up 10, and then one byte a second
// arrives from second 10 to 29, so neither the opened channel nor a fresh byte may start the count
// again.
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
        // Real time for the byte to arrive before the test's clock moves on.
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
    // As many connections as Qt opens to one host at a time over HTTP/1.1. Six polls occupy them
    // and four stay queued.
    constexpr int connections = 6;
    for (int i = 0; i < polls; ++i)
        call("poll", Lane::Background);
    server.acceptPing();
    for (int i = 0; i < connections; ++i)
        server.next();
    // Must get through although all the polls are still unanswered.
    expectNextCallToWork();

    clock.advance(30s);
    for (int i = 0; i < polls; ++i)
        EXPECT_EQ(outcome(), i < connections ? Fault::RequestTimeout : Fault::MessageSend);
}

TEST_F(Remoting, ARetiredClientLetsItsCallsEndAndThenGoes)
{
    // Nobody here deletes the client. It has to do so itself after its last call, and the QPointer
    // then turns null.
    const QPointer retired = new HttpClient;
    service.channelSet = std::make_shared<Channel>(*retired, server.url());
    call("first"); // waits for the channel to open
    retired->retire();
    server.acceptPing(); // its answer sends the call that waited
    const RawServer::Request request = server.next();
    // Gives a deletion that came too early the chance to happen before the check.
    handleEvents();
    ASSERT_TRUE(retired) << "gone with a call under way";
    request.acknowledge("answered");
    EXPECT_EQ(outcome(), "answered");
    handleEvents();
    EXPECT_FALSE(retired);
}
