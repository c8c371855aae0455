/*
 * Tests the text helpers, mostly through tables of inputs and expected results. Validators go
 * through one function that takes the texts to accept and those to refuse, and prints the text
 * whose verdict is wrong. Many cases use null, full-width characters or 𠮷, which takes two UTF-16
 * units and must not be split.
 */
#include "util/StringUtils.h"

#include "support/Printers.h"
#include "support/TestClock.h"
#include "util/SqlText.h"
#include "utils/StringUtils.h"

using S = util::StringUtils;

namespace {

// Takes a plain function pointer, so static methods fit, and so do lambdas that capture nothing.
void expectVerdicts(bool (*test)(const Text&), const QList<Text>& passing, const QList<Text>& failing)
{
    for (const Text& text : passing)
        EXPECT_TRUE(test(text)) << testing::PrintToString(text);
    for (const Text& text : failing)
        EXPECT_FALSE(test(text)) << testing::PrintToString(text);
}

} // namespace

TEST(Texts, BlanksAndTheWordNullAreNeitherEmptyNorNotEmpty)
{
    // " " and "null" fail both tests, so neither may be used as the negation of the other.
    expectVerdicts(S::isEmpty, {{}, ""}, {" ", "null"});
    expectVerdicts(S::isNotEmpty, {"0", " null"}, {{}, "", " \t\n", "　", "null"});
}

TEST(Texts, AreCutBetweenWordsAndNeverInsideACharacter)
{
    const QString sixteen = "请给这个房间多送两瓶水和一条毛巾";
    // The dots take three of the 20, which leaves 17 units. Sixteen characters and a full stop
    // just fit and stay whole; 𠮷 would take units 17 and 18, so it goes entirely. A word cut in
    // the middle is dropped, and a text that is one long word leaves only the dots.
    const std::pair<Text, QString> cases[]{{sixteen + "再加一床被子", sixteen + "再..."},
                                           {sixteen + "𠮷先生", sixteen + "..."},
                                           {sixteen + "。", sixteen + "。"},
                                           {"Please bring some towels", "Please bring some..."},
                                           {"Please bring several towels", "Please bring..."},
                                           {"Please bring six  towels", "Please bring six ..."},
                                           {"Please bring six towels", "Please bring six..."},
                                           {"abcdefghijklmnopqrstuvwxyz", "..."},
                                           {{}, ""}};
    for (const auto& [text, cut] : cases)
        EXPECT_EQ(S::truncate(text, 20), cut);

    // A Chinese character counts as two: two of them make 4, and a third would exceed 5. In the
    // next case 𠮷 does not fit after the "a" and is left out whole.
    EXPECT_EQ(S::getLimitString("湖畔酒店", 5), "湖畔");
    EXPECT_EQ(S::getLimitString("a𠮷", 3), "a");
    EXPECT_EQ(S::getLimitString("abc", 5), "abc");
}

TEST(Texts, TheGeneralOperationsDoWhatTheirNamesSay)
{
    // The calls run while the table is built, and the loop below only compares. In the case of
    // between, the "]" ahead of the opening mark is passed over and the first one after it ends
    // the result.
    const std::pair<Text, Text> cases[]{
        {S::trimLeft(" a "), "a "},
        {S::trimRight(" a "), " a"},
        {utils::StringUtils::removeWhitespace(" a\t b\n"), "ab"},
        {S::afterFirst("a::b::c", "::"), "b::c"},
        {S::afterLast("a::b::c", "::"), "c"},
        {S::beforeLast("a::b::c", "::"), "a::b"},
        {S::beforeFirst("abc", ":"), ""},
        {S::between("]host[a;b]]", "[", "]"), "a;b"},
        {S::block("One. Two. Seventeen.", 9).join('|'), "One. Two.| Seventee|n."},
        {S::padLeft("7", "0", 3), "007"},
        {S::padRight("1234", "0", 3), "1234"},
        {S::replaceTemplateAllByLinkBreak("a#nb"), "a\nb"},
        {S::replaceTemplateAllByTabSign({}), {}},
        {S::remove("a.A.", "a.", false), ""},
        {S::stripTags("<b>1</b> <> 2"), "1 <> 2"},
        {S::quote("\"\\\r\n"), R"("\"\\\r\n")"},
        {S::reverse("a𠮷b"), "b𠮷a"},
        {S::reverseWords("a  b c"), "cba"},
        {S::capitalize("  to be", true), "To Be"},
        {S::properCase("MAY I GO"), "May I go"},
        {S::swapCase("aB房"), "Ab房"},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result, expected);

    EXPECT_EQ(S::countOf("abAB", "ab", false), 2);
    // "room_1" is one word, underscore included, and 房 is not counted.
    EXPECT_EQ(S::wordCount("room_1, 房 two"), 2);
    // Two letters replaced, k by s and e by i, and a g added.
    EXPECT_EQ(S::editDistance("kitten", "sitting"), 3U);
    EXPECT_EQ(S::editDistance({}, "abc"), 3U);
    // Two of the four letters differ, which leaves 50 percent.
    EXPECT_EQ(S::similarity("book", "back"), 50);
    // Two empty texts have no length to divide by, and count as equal.
    EXPECT_EQ(S::similarity("", ""), 100);
}

TEST(Texts, ValidatorsJudgeTheWholeText)
{
    // Holds today in March 2024, so that the birth in December 2025 below lies in the future
    // whenever the test runs.
    const TestClock in2024;
    // The line break at the end must count as a character, so a pattern that stops before it would
    // accept too much.
    expectVerdicts(S::isMobileNO, {"13800000001", "(+086)+18800000001"},
                   {{}, "12800000001", "1|800000001", "138000000012", "13800000001\n"});
    expectVerdicts(S::isEmailAddress, {"hk.1@hotel.cn"}, {{}, "hk@hotel", "hk@hotel.cn "});
    // The last text is a full-width digit, which is not taken for a number.
    expectVerdicts(S::isNumeric, {"-.5", "1e+3"}, {{}, "1.", "１"});
    expectVerdicts(S::isURL, {"https://hotel.cn/a", "10.0.0.1:8080"}, {{}, "", "hotel"});
    // Here a true verdict means that the text is held to be illegal, so the first list holds the
    // refused texts.
    expectVerdicts(S::isSQLIllegalWrod, {"*", "a；b", "--", "floor"}, {{}, "", "SELECT", "-"});
    // The last two have the right check character, but a month 13 and a birth in the future.
    expectVerdicts(S::isIDCardNO, {"11010519491231002X", "11010519491231002x", "1101*"},
                   {{},
                    "110105194912310021",
                    "11010519491231002",
                    "11010519491231002X0",
                    "110105194913310021",
                    "110105202512310028"});
}

TEST(Texts, NoValueBreaksOutOfAFilter)
{
    // Each quote in the value is doubled, so the whole of it stays inside one SQL literal.
    EXPECT_EQ(sql::equals("a.code", "x' or '1'='1"), "a.code = 'x'' or ''1''=''1'");
    // Digits only: no sign, exponent, blank or full-width digit. The accepted number is above
    // 2147483647, so the check must not go through a signed 32-bit integer.
    expectVerdicts([](const Text& text) { return sql::isPlainNumber(text.str()); }, {"3000000001"},
                   {"", "1 or 1", "-1", "3e9", "１"});
}
