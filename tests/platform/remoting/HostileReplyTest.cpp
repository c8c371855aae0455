/*
 * Answers calls with values that are malformed, oversized or endless, with packets cut short and
 * with answers meant for another call, and checks that each ends in one fault. Crafted values go
 * first to the reader alone, which must refuse them for the stated reason, and then through a
 * whole reply. What the reader refuses ends as CallFailed; what it can read but does not answer
 * the call ends as AcknowledgeFailed. Several tests then make a further call, to show that the
 * client still works.
 */
#include "Remoting.h"
#include "business/RpcClassAliasManager.h"
#include "platform/amf/Packet.h"
#include "platform/amf/Reader.h"
#include "support/CraftedReplies.h"

TEST_F(Remoting, AHostileValueEndsAsOneFault)
{
    RpcClassAliasManager::init(); // so that rooms are read into records too
    // Each list holds the one before it twice, so that forty of them unfold to a million million values.
    QByteArray doubling = "0951 01 090101";
    // An even number after 09 refers to the object numbered half of it. The outer list is object 0
    // and the empty one object 1, so round 1 writes 0902 twice and becomes object 2, which round 2
    // names as 0904. The last round reaches 39 * 2 = 78, which still fits in one byte.
    for (int list = 1; list < 40; ++list)
        doubling += "090501" + ("09" + QByteArray(1, char(list * 2)).toHex()).repeated(2);
    // Two lists, each 40 deep on the wire, of which the second ends in the first.
    const QByteArray forty = QByteArray("090301").repeated(40);
    // The enclosing pair is object 0, so 0902 names object 1, the outermost list of the first
    // forty. The bytes nest 41 deep, but followed through the reference they make 1 + 40 + 40 = 81
    // levels.
    const QByteArray stacked = "090501" + forty + "01" + forty + "0902";

    // Turned into hex so that these values take the same way through the loop as those written out
    // by hand.
    const auto crafted = [](const char* name, qsizetype count) {
        return crafted::shape(name).value(count).toHex();
    };
    // None for a value that is read: it is then no answer to the call.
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
        {"a class of 33 million members", "cut short", "0afffffff3 01"},
        {"a class that reads itself", "unknown externalizable class", "0a07 0358 01"},
        {"an unknown kind", "unknown kind of value", "7f"},
        {"a collection of a text", "collection of no list",
         "0a07 43666c65782e6d6573736167696e672e696f2e4172726179436f6c6c656374696f6e 0601"},
        {"a million empty lists", "too large", "09fa8901 01" + QByteArray("090101").repeated(1'000'000)},
        // Collections share the list they hold, and one that refers to another counts it again.
        {"62 collections around a million nulls", nullptr, crafted("collections-62-around-nulls", 1'000'000)},
        {"62 collections each of the one before", "too large",
         crafted("collections-62-of-references", 1'000'000)},
        {"8,000 rooms of 513 unknown members", "too large", crafted("rooms-of-513-unknown-members", 8'000)},
        {"6,000 rooms of 513 ids", "too large", crafted("rooms-of-513-ids", 6'000)},
        {"a room of 2 million room numbers", "too large", crafted("room-of-room-numbers", 2'000'000)},
        {"a room of 100,000 room numbers", nullptr, crafted("room-of-room-numbers", 100'000)},
        {"1,800 objects of 1,000 members and a name each", "too large",
         crafted("dynamic-objects-of-own-names", 1'800)},
        {"2 MB of digits in 25 number fields", "too large", crafted("digits-in-25-number-fields", 2'000'000)},
        {"100 KB of digits in 25 number fields", nullptr, crafted("digits-in-25-number-fields", 100'000)},
        {"15 MB of digits in 2 number fields", nullptr, crafted("digits-in-2-number-fields", 7'500'000)},
        {"20,000 full rooms and a null after them", nullptr, crafted("full-rooms-then-null", 20'000)},
    };
    // Opens the channel, so that each round below has a single request to answer.
    firstCall().acknowledge();
    // Takes this call's outcome away, or the first round would find it in place of its own.
    outcome();
    // Some shapes appear both with and without a reason: a room of 100,000 room numbers is read
    // and one of 2 million is refused. A limit that moves too far either way thus shows.
    for (const auto& [name, reason, hex] : values) {
        SCOPED_TRACE(name);
        // fromHex() skips the spaces, which merely group the bytes. "090301 0900" becomes five
        // bytes: a list of one element, which refers to object 0, the list itself.
        const QByteArray bytes = QByteArray::fromHex(hex);
        // The limits must hold, with the same reason, whether or not objects become typed records.
        for (const auto records : {amf::Reader::Records::Typed, amf::Reader::Records::Generic}) {
            const auto read = [&bytes, records] { amf::Reader(bytes, records).readValue(); };
            if (reason)
                EXPECT_THAT(read, testing::ThrowsMessage<amf::DecodeError>(testing::StrEq(reason)));
            else
                EXPECT_NO_THROW(read());
        }
        call();
        server.next().reply(crafted::packetOf(bytes));
        EXPECT_EQ(outcome(), reason ? Fault::CallFailed : Fault::AcknowledgeFailed);
    }
    expectNextCallToWork();
}

TEST_F(Remoting, AReplyThatIsNoWholePacketEndsAsOneFault)
{
    const RawServer::Request first = firstCall();
    const qsizetype wholeSize = first.acknowledgement("done").size();
    // A login page of a wireless network comes with status 200, so only its content shows that it
    // is no answer.
    first.reply("<!DOCTYPE html><html><body>请先登录无线网络</body></html>");
    EXPECT_EQ(outcome(), Fault::CallFailed);

    call();
    server.next().reply("<html>Bad Gateway</html>", 502);
    EXPECT_EQ(outcome(), Fault::CallFailed);

    // From an empty body up to one byte short of the first acknowledgement.
    for (qsizetype size = 0; size < wholeSize; ++size) {
        call();
        const RawServer::Request request = server.next();
        // The announced length matches the cut, so the HTTP reply is whole and only the packet in
        // it is not. Otherwise the outcome would be a delivery in doubt.
        request.reply(request.acknowledgement("done").first(size));
        ASSERT_EQ(outcome(), Fault::CallFailed) << "cut to " << size;
    }
}

TEST_F(Remoting, AReplyWithoutAnEndIsCutOff)
{
    // Announces 2^40 bytes, sends 17 MiB and keeps the connection open. Neither a close nor the
    // deadline can end the call, so the client's own limit has to.
    firstCall().write(RawServer::head(qsizetype(1) << 40) + QByteArray(17 << 20, 'x'));
    EXPECT_EQ(outcome(), Fault::CallFailed);
    expectNextCallToWork();
}

TEST_F(Remoting, ACompressedReplyIsUnpackedWithinTheSameLimit)
{
    const auto replyPadded = [](const RawServer::Request& request, qsizetype padding) {
        // qCompress() puts four bytes with the length before the zlib stream. HTTP's deflate is
        // the bare stream, so they are cut off.
        request.reply(qCompress(request.acknowledgement("done") + QByteArray(padding, '\0')).sliced(4), 200,
                      "Content-Encoding: deflate\r\n");
    };
    replyPadded(firstCall(), 0);
    EXPECT_EQ(outcome(), "done");

    call();
    // 20 MiB of zeros shrink to about a thousandth on the wire, so the limit has to count the
    // unpacked bytes.
    replyPadded(server.next(), 20 << 20);
    EXPECT_THAT(outcome(), testing::AnyOf(Fault::CallFailed, Fault::DeliveryInDoubt)); // Qt may give up first
    expectNextCallToWork();
}

TEST_F(Remoting, AnAnswerToAnotherCallIsNoSuccess)
{
    const RawServer::Request earlier = firstCall();
    // Addressed to the right call, but acknowledging a message with another id.
    earlier.acknowledge("done", {{"correlationId", "ANOTHER"}});
    EXPECT_EQ(outcome(), Fault::AcknowledgeFailed);

    call();
    // Built from the earlier request, so its target belongs to a call that has already ended, and
    // its correlationId is left blank.
    server.next().reply(earlier.acknowledgement("done", {{"correlationId", {}}}));
    EXPECT_EQ(outcome(), Fault::AcknowledgeFailed);

    call();
    const RawServer::Request request = server.next();
    // The target is right this time, but the value is a plain text where a message belongs.
    request.reply(amf::Packet{{}, {{request.call().response + "/onResult", "", "no message"}}}.encode());
    EXPECT_EQ(outcome(), Fault::AcknowledgeFailed);
}
