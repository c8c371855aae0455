#include "property/ReplyProperty.h"
#include "business/RpcClassAliasManager.h"
#include "property/HeapWatch.h"
#include "support/CraftedReplies.h"
#include "support/GeneratedReplies.h"
#include "support/Printers.h"

// Whatever a reply holds, each reading of it holds no more of the heap than it charged, and the two ways of
// reading agree: the property that the reply fuzzer checks on every input, here on the crafted replies at a
// few counts each.
TEST(ReplyProperty, HoldsForEveryCraftedReply)
{
    RpcClassAliasManager::init();
    ASSERT_TRUE(HeapWatch::sees());
    for (const crafted::Shape& shape : crafted::shapes()) {
        for (const qsizetype count : {qsizetype(0), qsizetype(3), crafted::countUpTo(shape.value, 64 << 10),
                                      crafted::countUpTo(shape.value, 1 << 20)}) {
            SCOPED_TRACE(std::string(shape.name) + " at " + std::to_string(count));
            EXPECT_EQ(property::brokenPromise(crafted::packetOf(shape.value(count))), std::nullopt);
        }
    }
}

// The same on replies written from the registered records themselves, with their own member names in every
// kind, overridden and long names, lists of records among other items and references back: two hundred by
// seed of up to 64 KB, and a few of up to 4 MB.
TEST(ReplyProperty, HoldsForRepliesWrittenFromTheRecords)
{
    RpcClassAliasManager::init();
    for (quint64 seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const QByteArray reply = generated::reply(seed, seed % 50 == 49 ? 4 << 20 : 64 << 10);
        EXPECT_EQ(property::brokenPromise(reply), std::nullopt);
    }
}

// A watch that sees nothing would pass every reply.
TEST(ReplyProperty, SeesABlockThatNoReadingCharged)
{
    const long long held = HeapWatch::peakDuring([] {
        const std::unique_ptr<char[]> block(new char[1 << 20]);
        block[0] = 1;
    });
    EXPECT_GE(held, 1 << 20);
    EXPECT_LE(held, (1 << 20) + 4096); // and the page that it ends in
}
