/*
 * Checks settledFrom on short series of numbers, with a span of 3 and a tolerance of 10.
 */
#include "Settling.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    // Printed on failure, since test names cannot hold such free text and go by index instead.
    const char* what;
    std::vector<double> samples;
    std::optional<std::size_t> settled;
};

class Settling : public testing::TestWithParam<Case> {};

TEST_P(Settling, FindsTheFirstSampleThatNoneOfTheNextFellBelow)
{
    // The tolerance itself is no fall: after 100, a 90 still counts as level and an 89 does not.
    const auto fellFar = [](double earlier, double later) { return later < earlier - 10; };
    EXPECT_EQ(settledFrom(GetParam().samples, 3, fellFar), GetParam().settled) << GetParam().what;
}

// In the series 100, 94, 88, 82, 82, 82, the first sample is undone by 88 and the second by 82,
// while 88 is followed by nothing below 78, so index 2 is the answer.
INSTANTIATE_TEST_SUITE_P(
    Heaps, Settling,
    testing::Values(
        Case{"flat, but not followed long enough yet", {100, 100, 100}, std::nullopt},
        Case{"flat from the start", {100, 100, 100, 100}, 0},
        Case{"a purge after a quiet spell shorter than the span", {100, 100, 100, 50, 50, 50, 50}, 3},
        Case{"a quiet spell of the whole span, whatever follows", {100, 100, 100, 100, 50}, 0},
        Case{"falls within the tolerance", {100, 95, 91, 92, 90}, 0},
        Case{"falls that add up past the tolerance", {100, 94, 88, 82, 82, 82, 82}, 2},
        Case{"a leak", {100, 200, 300, 400, 500}, 0},
        Case{"a leak that a purge interrupts", {100, 200, 300, 50, 150, 250, 350}, 3},
        Case{"still falling", {100, 80, 60, 40, 20, 0}, std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

} // namespace
