/*
 * Exercises the text helpers for splitting, joining, searching, replacing and reading numbers,
 * then the interval labels and the vector helpers. The text helpers work on whole UTF-8
 * characters, called symbols here, and bytes that form no valid character survive as pieces of
 * their own. Splitting and number reading run from case tables through parameterised fixtures; the
 * rest are plain tests.
 */
#include <gtest/gtest.h>

#include "tests/game/support/CaseName.h"

#include "game/app/StringUtils.h"
#include "game/app/VectorUtils.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtilsTest, SplitsIntoWholeCharacters) {
    EXPECT_EQ(stringSplitOnSymbols("ёж"), (Pieces{"ё", "ж"}));
    // ё takes two bytes in UTF-8, D1 91, so a size of 2 shows that the cut falls between
    // characters and not between bytes.
    EXPECT_EQ(stringSplitOnSymbols("ёж")[0].size(), 2u);
    EXPECT_EQ(stringSplitOnSymbols("aé€😀"), (Pieces{"a", "é", "€", "😀"}));
    EXPECT_TRUE(stringSplitOnSymbols("").empty());
}

// Nine bytes go in and nine pieces must come out, because only a and b are valid characters and
// each broken byte stands alone. The literal is cut after \xD0 since a hex escape would otherwise
// take the following b as one more digit.
TEST(StringUtilsTest, KeepsEveryByteOfBrokenText) {
    // A cut-off two-byte letter, a lone continuation byte, an overlong slash and a surrogate.
    const std::string broken =
        "a\xD0"
        "b\x80\xC0\xAF\xED\xA0\x80";
    const Pieces symbols = stringSplitOnSymbols(broken);
    EXPECT_EQ(stringsJoin(symbols, ""), broken);
    EXPECT_EQ(symbols.size(), broken.size());
}

struct SplitCase {
    std::string text;
    std::string separator;
    Pieces pieces;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SplitCase.
void PrintTo(const SplitCase& each, std::ostream* out) {
    *out << game_testing::caseName(each.text);
}

class StringSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(StringSplitTest, SplitsOnOneSymbol) {
    EXPECT_EQ(stringSplit(GetParam().text, GetParam().separator), GetParam().pieces);
}

// Empty pieces at the start and in the middle are kept, but a separator at the very end adds none:
// "а|б||в|" gives four pieces, not five. A separator of two symbols or of none leaves the text
// whole, and an empty text gives no pieces at all.
INSTANTIATE_TEST_SUITE_P(Cases, StringSplitTest,
                         ::testing::Values(SplitCase{"а|б||в|", "|", {"а", "б", "", "в"}},
                                           SplitCase{"|a", "|", {"", "a"}}, SplitCase{"abc", "bc", {"abc"}},
                                           SplitCase{"abc", "", {"abc"}}, SplitCase{"", "|", {}},
                                           SplitCase{"word\nслово\n", "\n", {"word", "слово"}},
                                           SplitCase{"aжbжc", "ж", {"a", "b", "c"}}));

TEST(StringUtilsTest, JoinsWithoutLeadingSeparators) {
    EXPECT_EQ(stringsJoin({}, ","), "");
    // An empty piece adds no separator while the result is still empty, yet it does later on, as
    // "a,,b" shows. Joining therefore does not undo every split: "|a" splits into "" and "a",
    // which join to "a".
    EXPECT_EQ(stringsJoin({"", "a"}, ","), "a");
    EXPECT_EQ(stringsJoin({"a", "", "b"}, ","), "a,,b");
    EXPECT_EQ(stringsJoin({"1", "2", "3"}, "-"), "1-2-3");
}

TEST(StringUtilsTest, ContainsAndReplacesWholeSymbolsOnly) {
    EXPECT_TRUE(stringContainsSymbol("ёж", "ж"));
    // The text does contain "ёж", but the searched value is two symbols long, so the answer is
    // false.
    EXPECT_FALSE(stringContainsSymbol("ёж", "ёж"));
    EXPECT_FALSE(stringContainsSymbol("", "a"));
    // The second byte of ё must not match a lone byte.
    EXPECT_FALSE(stringContainsSymbol("ё", "\x91"));

    EXPECT_EQ(stringReplaceSubstrings("a*b*", "*", "_"), "a_b_");
    // As with the search, a pattern of two symbols matches nothing and the text comes back
    // unchanged.
    EXPECT_EQ(stringReplaceSubstrings("ab", "ab", "x"), "ab");
    EXPECT_EQ(stringReplaceSubstrings("ёлка", "ё", "е"), "елка");
    EXPECT_EQ(stringReplaceSubstrings("a-b", "-", ""), "ab");
}

struct NumberCase {
    std::string text;
    int integer;
    float number;
};

void PrintTo(const NumberCase& each, std::ostream* out) {
    *out << game_testing::caseName(each.text);
}

class StringToNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StringToNumberTest, ReadsLikeScanf) {
    EXPECT_EQ(stringToInt(GetParam().text), GetParam().integer);
    EXPECT_FLOAT_EQ(stringToFloat(GetParam().text), GetParam().number);
}

// Reading stops at the first character that does not fit, so "+3.5e1" is 3 as an integer but 35 as
// a float, and text without a leading number gives 0. Integers out of range are clamped to the int
// limits instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Cases, StringToNumberTest,
                         ::testing::Values(NumberCase{"12abc", 12, 12}, NumberCase{"abc", 0, 0},
                                           NumberCase{"0.25", 0, 0.25f}, NumberCase{"  -7", -7, -7},
                                           NumberCase{"+3.5e1", 3, 35}, NumberCase{"+-1", 0, 0},
                                           NumberCase{"", 0, 0},
                                           NumberCase{"99999999999", 2147483647, 99999999999.f},
                                           NumberCase{"-99999999999", -2147483647 - 1, -99999999999.f}));

TEST(StringUtilsTest, IntervalLabels) {
    // The lower bound is the value rounded down to a multiple of the step: 123 with step 100 gives
    // 100. A value on a boundary belongs to the interval it starts, so 100 gives 100-200.
    EXPECT_EQ(StringsUtils::getValueIntervalString(123, 100), "100-200");
    EXPECT_EQ(StringsUtils::getValueIntervalString(99, 100), "0-100");
    EXPECT_EQ(StringsUtils::getValueIntervalString(100, 100), "100-200");
    EXPECT_EQ(StringsUtils::getValueIntervalString(100000, 100000), "100000-200000");
    // The upper bound 2147500000 is above the int maximum 2147483647, so the sum has to be made in
    // a wider type.
    EXPECT_EQ(StringsUtils::getValueIntervalString(2147483647, 100000), "2147400000-2147500000");
    EXPECT_EQ(StringsUtils::getPlatformName(), "Android");
    EXPECT_FALSE(StringsUtils::isIOS());
}

TEST(VectorUtilsTest, MapFilterAndErase) {
    const std::vector<int> numbers{1, 2, 3, 4};
    EXPECT_EQ(vectorMap(numbers, [](int n) { return n * 10; }), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(vectorFiltered(numbers, [](int n) { return n % 2 == 0; }), (std::vector<int>{2, 4}));
    std::vector<int> filtered = numbers;
    // Unlike vectorFiltered, this changes the vector it is given; the predicate names the elements
    // to keep.
    vectorFilter(filtered, [](int n) { return n > 2; });
    EXPECT_EQ(filtered, (std::vector<int>{3, 4}));

    std::vector<std::string> words{"a", "b", "a"};
    // Only the first match goes, and the result tells whether there was one.
    EXPECT_TRUE(vectorErase(words, "a"));
    EXPECT_EQ(words, (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(vectorErase(words, "c"));
}

}  // namespace
