#include "property/ReplyProperty.h"
#include "business/RpcClassAliasManager.h"
#include "property/HeapWatch.h"
#include "support/CraftedReplies.h"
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
