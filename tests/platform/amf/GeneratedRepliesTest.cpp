#include "support/GeneratedReplies.h"
#include "support/Printers.h"

#include <bit>
#include <map>

TEST(GeneratedReplies, BytesAreTakenChoiceByChoiceAndThenEveryChoiceIsTheSmallest)
{
    const QByteArray input("\x05\x01\x02\xFF\xFF", 5);
    generated::Choices choices(input);
    EXPECT_EQ(choices.below(10), 5U);
    EXPECT_EQ(choices.below(1000), 0x0102U);
    EXPECT_EQ(choices.below(1), 0U) << "a choice of one takes no byte";
    EXPECT_TRUE(choices.chance(0.01));
    EXPECT_EQ(choices.below(10), 0U);
    EXPECT_FALSE(choices.chance(0.99));
    EXPECT_EQ(choices.count(1'000'000), 0U);
    EXPECT_EQ(choices.pick({5, 1, 1}), 0U);
}

TEST(GeneratedReplies, CountsComeSmallAndLargeAlike)
{
    generated::Choices choices(7);
    constexpr quint64 most = 1 << 20;
    std::map<int, int> byDoubling;
    for (int draw = 0; draw < 21'000; ++draw) {
        const quint64 count = choices.count(most);
        ASSERT_LE(count, most);
        ++byDoubling[std::bit_width(count)];
    }
    EXPECT_EQ(byDoubling.size(), 22U) << "0, and every doubling up to the most";
    for (const auto& [doubling, draws] : byDoubling)
        EXPECT_GT(draws, 700) << doubling;
}
