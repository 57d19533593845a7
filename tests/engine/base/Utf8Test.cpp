/*
 * Runs a table of strings through length, split and decode, which must agree on where characters
 * end, then checks encoding the other way.
 */
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace {

TEST(Utf8Test, CountsSplitsAndDecodesWholeCharacters) {
    struct Case {
        std::string text;
        std::vector<std::string> characters;
        std::u32string codePoints;
    };
    // The literal with \x80 is split before b, because a hex escape would take b as one more
    // digit.
    const Case cases[] = {
        {"", {}, U""},
        {"abc", {"a", "b", "c"}, U"abc"},
        {"ёж", {"ё", "ж"}, U"ёж"},
        {"ção", {"ç", "ã", "o"}, U"ção"},
        {"a€😀", {"a", "€", "😀"}, U"a€😀"},
        // Malformed bytes stand alone: a lone continuation, a truncated sequence, an overlong form.
        {"a\x80"
         "b",
         {"a", "\x80", "b"},
         U"a\uFFFDb"},
        {"\xD0", {"\xD0"}, U"\uFFFD"},
        {"\xC0\xAF", {"\xC0", "\xAF"}, U"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::utf8Length(c.text), c.characters.size());
        EXPECT_EQ(engine::utf8Split(c.text), c.characters);
        EXPECT_EQ(engine::utf8Decode(c.text), c.codePoints);
    }
}

TEST(Utf8Test, EncodesCodePointsBack) {
    EXPECT_EQ(engine::utf8Encode(U"Ёлка ça 😀"), "Ёлка ça 😀");
    // The three bytes are U+FFFD in UTF-8, the same replacement that decoding gives for malformed
    // input.
    EXPECT_EQ(engine::utf8Encode(char32_t{0xD800}), "\xEF\xBF\xBD");  // a surrogate is not a character
}

}  // namespace
