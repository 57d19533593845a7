/*
 * Checks that capitalLetters() maps UTF-8 text letter by letter and copies what it cannot map.
 */
#include <gtest/gtest.h>

#include "engine/base/LetterCase.h"

namespace {

TEST(LetterCaseTest, EveryLetterOfTheSixLanguagesHasOneCapital) {
    // ß becomes the single capital ẞ, not SS. The last row must come back unchanged, ÷ included.
    const std::pair<const char*, const char*> words[] = {
        {"quillmoor", "QUILLMOOR"},
        {"ёжик, йод", "ЁЖИК, ЙОД"},
        {"съешь эту щуку", "СЪЕШЬ ЭТУ ЩУКУ"},
        {"straße über öl", "STRAẞE ÜBER ÖL"},
        {"niño cañón", "NIÑO CAÑÓN"},
        {"ação pão", "AÇÃO PÃO"},
        {"cœur élève être où ÿ", "CŒUR ÉLÈVE ÊTRE OÙ Ÿ"},
        {"łódź ğ ı", "ŁÓDŹ Ğ I"},
        {"ABC ÄÉ Ж 12 «» ÷", "ABC ÄÉ Ж 12 «» ÷"},
    };
    for (const auto& [text, capitals] : words)
        EXPECT_EQ(engine::capitalLetters(text), capitals) << text;
}

TEST(LetterCaseTest, MalformedBytesAreKept) {
    // \x80 is a continuation byte with no lead and \xD0 a lead with nothing after it; the letters
    // around them still change.
    EXPECT_EQ(engine::capitalLetters("a\x80ж\xD0"), "A\x80Ж\xD0");
    EXPECT_EQ(engine::capitalLetters(""), "");
}

}  // namespace
