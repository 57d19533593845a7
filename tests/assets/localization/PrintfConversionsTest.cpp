/*
 * Pins down how format texts are split into conversions, which ones are refused, and how
 * characters are counted, using small tables of texts.
 */
#include "PrintfConversions.h"

#include <gtest/gtest.h>

namespace qm_test {
namespace {

using Conversions = std::vector<std::string>;

TEST(PrintfConversions, ListsConversionsInOrder) {
    const struct {
        const char* text;
        Conversions expected;
    } cases[] = {
        {"No format here", {}},
        {"Level %d", {"%d"}},
        {"1 hint for %d %s", {"%d", "%s"}},
        {"%s - %d%% faster, %.0f s, %02d:%02d", {"%s", "%d", "%.0f", "%02d", "%02d"}},
        {"100%% sure", {}},
        {"%ld items", {"%ld"}},
        // A stray percent sign that printf would read as a conversion is listed as one.
        {"50% off", {"% o"}},
    };
    for (const auto& c : cases) {
        const auto found = printfConversions(c.text);
        ASSERT_TRUE(found.has_value()) << c.text;
        EXPECT_EQ(*found, c.expected) << c.text;
    }
}

TEST(PrintfConversions, RejectsWhatAFormatMustNotHold) {
    // The refusals come at different steps: "%-" ends after its flag, "%*d" stops at the star, and
    // in "%1$s" the 1 passes as a width before the $ fails as a conversion letter.
    for (const char* text : {"5%!", "ends with %", "%n", "%*d", "%1$s", "%-"}) {
        EXPECT_FALSE(printfConversions(text).has_value()) << text;
    }
}

TEST(PrintfConversions, CountsUtf8Characters) {
    EXPECT_EQ(utf8Length(""), 0u);
    EXPECT_EQ(utf8Length("Buy"), 3u);
    EXPECT_EQ(utf8Length("Купить"), 6u);
    // Seven bytes but five characters, as ö and ß take two each.
    EXPECT_EQ(utf8Length("Größe"), 5u);
}

}  // namespace
}  // namespace qm_test
