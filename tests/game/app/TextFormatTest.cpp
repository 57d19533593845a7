#include <gtest/gtest.h>

#include "tests/game/support/CaseName.h"

#include "game/app/TextFormat.h"

namespace {

struct FormatCase {
    std::string format;
    std::string expected;
};

void PrintTo(const FormatCase& each, std::ostream* out) {
    *out << game_testing::caseName(each.format);
}

// Formats with the arguments a call site might pass: an int, a text and a number.
class TextFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatTest, FillsOnlyPlaceholdersThatFitTheArguments) {
    EXPECT_EQ(formatText(GetParam().format, {7, "Ann", 2.5}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormatTest,
    ::testing::Values(FormatCase{"Level %d, %s: %.1f", "Level 7, Ann: 2.5"},
                      FormatCase{"%03d|%-4s|", "007|Ann |"}, FormatCase{"100%% done", "100% done"},
                      FormatCase{"%2$s has %1$d", "Ann has 7"},
                      FormatCase{"%s", "7"},                           // any argument can be shown as text
                      FormatCase{"%d %d", "7 %d"},                     // the second %d would read a text
                      FormatCase{"%d %s %f %d", "7 Ann 2.500000 %d"},  // more placeholders than arguments
                      FormatCase{"%n%p%*d", "%n%p%*d"},  // pointers, writes and star widths are never used
                      FormatCase{"%999d", "%999d"},      // widths are bounded
                      FormatCase{"%.999f", "%.999f"},    // so are precisions
                      FormatCase{"%#s %0s", "%#s %0s"},  // flags the conversion does not define
                      FormatCase{"%9$s", "%9$s"},        // no ninth argument
                      FormatCase{"%lld %ld", "7 %ld"},   // length modifiers are accepted, types still checked
                      FormatCase{"tail %", "tail %"}, FormatCase{"%x", "7"},
                      FormatCase{"no placeholders", "no placeholders"}));

TEST(TextFormatTest, NumbersAndTextsAreNotMixedUp) {
    EXPECT_EQ(formatText("%d", {"12"}), "%d");
    EXPECT_EQ(formatText("%f", {3}), "3.000000");
    EXPECT_EQ(formatText("%d", {3.5}), "%d");
    EXPECT_EQ(formatText("mailto://%s?subject=Error", {"help@example.org"}),
              "mailto://help@example.org?subject=Error");
    EXPECT_EQ(formatText("%s", {std::string("a\0b", 3)}), "a");
    EXPECT_EQ(formatText("%d/%u", {size_t{3}, 18446744073709551615ull}), "3/9223372036854775807");
}

}  // namespace
