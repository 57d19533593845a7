/*
 * Tests the input side of a dictionary builder: reading word lists in three formats, decoding
 * UTF-8, normalising a raw entry by the rules of its language and making a key from its sorted
 * letters. Raw strings are decoded first and then normalised. An unusable list, malformed bytes or
 * an unwanted word comes back as an empty optional, so a caller has to test the result before
 * using it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Language.h"
#include "Utf8.h"
#include "WordSources.h"

namespace dictionary {
namespace {

struct NormaliseCase {
    std::string language;
    std::string raw;
    // With lowerAll a capital is merely lowered. With dropProperNames a capitalised entry is
    // dropped as a name, except in German, where ordinary nouns carry a capital too.
    Capitals capitals;
    std::string expected;  // "" when the entry is dropped
};

TEST(NormaliseWord, FoldsLowersAndFilters) {
    // Which accents are folded depends on the language: Spanish keeps ñ but turns ü into u,
    // Portuguese folds ç and ã but drops a word with ü, and German keeps its own letters but drops
    // one with é. The length counts as well: two letters are too few, twelve are kept and thirteen
    // are too many.
    const std::vector<NormaliseCase> cases = {
        {"fr", "œuvre", Capitals::dropProperNames, "oeuvre"},
        {"fr", "cœur", Capitals::dropProperNames, "coeur"},
        {"fr", "Élan", Capitals::lowerAll, "elan"},
        {"fr", "Paris", Capitals::dropProperNames, ""},
        {"fr", "aujourd'hui", Capitals::dropProperNames, ""},
        {"es", "niño", Capitals::dropProperNames, "niño"},
        {"es", "pingüino", Capitals::dropProperNames, "pinguino"},
        {"es", "canción", Capitals::dropProperNames, "cancion"},
        {"pt", "coração", Capitals::dropProperNames, "coracao"},
        {"pt", "lingüiça", Capitals::dropProperNames, ""},
        {"de", "Straße", Capitals::dropProperNames, "straße"},
        {"de", "Über", Capitals::dropProperNames, "über"},
        {"de", "café", Capitals::dropProperNames, ""},
        {"en", "café", Capitals::dropProperNames, ""},
        {"en", "ice-cream", Capitals::dropProperNames, ""},
        {"en", "abc1", Capitals::dropProperNames, ""},
        {"en", "ox", Capitals::dropProperNames, ""},
        {"en", "abcdefghijkl", Capitals::dropProperNames, "abcdefghijkl"},
        {"en", "abcdefghijklm", Capitals::dropProperNames, ""},
        {"ru", "Ёлка", Capitals::lowerAll, "ёлка"},
        {"ru", "Москва", Capitals::dropProperNames, ""},
        {"ru", "ПЕЧЬ", Capitals::lowerAll, "печь"},
        {"ru", "ёжик", Capitals::dropProperNames, "ёжик"},
        {"ru", "cat", Capitals::dropProperNames, ""},
    };
    for (const auto& c : cases) {
        const auto language = findLanguage(c.language);
        ASSERT_TRUE(language);
        // The decoded text is used without a check, so each raw entry in the table has to be valid
        // UTF-8.
        const auto word = normaliseWord(*language, *decodeUtf8(c.raw), c.capitals);
        EXPECT_EQ(word ? encodeUtf8(*word) : "", c.expected) << c.language << " " << c.raw;
    }
}

TEST(SortedLetters, SortsInByteOrderAndJoinsWithBars) {
    // The order is that of the UTF-8 bytes, not of the alphabet: ж starts with D0 and ё with D1,
    // so ж comes first although ё precedes it in Russian.
    EXPECT_EQ(sortedLetters(U"ёж"), "ж|ё");
    EXPECT_EQ(sortedLetters(U"act"), "a|c|t");
    EXPECT_EQ(sortedLetters(U"straße"), "a|e|r|s|t|ß");
    EXPECT_EQ(sortedLetters(U"zäa"), "a|z|ä");
}

TEST(DecodeUtf8, RejectsMalformedBytes) {
    // In turn: a sequence cut short, a lead byte followed by a plain character, an overlong form,
    // an encoded surrogate, and a byte that UTF-8 does not use.
    for (const std::string bad : {"\xC3", "\xC3(", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_FALSE(decodeUtf8(bad)) << "bytes of length " << bad.size();
    }
    EXPECT_EQ(*decodeUtf8("ёa€"), U"ёa€");
}

TEST(ReadWordList, TakesHunspellStemsWithoutFlagsOrFields) {
    const std::string path = testing::TempDir() + "/stems.dic";
    {
        // Binary mode keeps the carriage return and line feed as written on every platform.
        std::ofstream out(path, std::ios::binary);
        out << "3\nкот/AB\nдом\tpo:noun\nлес \r\n";
    }
    // The hunspell format skips the leading count and cuts each stem at the slash or at white
    // space. The plain format keeps the line whole apart from trailing white space.
    EXPECT_EQ(*readWordList(path, ListFormat::hunspell), (std::vector<std::string>{"кот", "дом", "лес"}));
    EXPECT_EQ(*readWordList(path, ListFormat::plain),
              (std::vector<std::string>{"3", "кот/AB", "дом\tpo:noun", "лес"}));
    std::remove(path.c_str());
    EXPECT_FALSE(readWordList(path, ListFormat::plain));
}

TEST(ReadWordList, TakesTheStringsOfAJsonArrayAndRefusesAnythingElse) {
    const std::string path = testing::TempDir() + "/list.json";
    auto read = [&path](const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
        return readWordList(path, ListFormat::jsonArray);
    };
    // The two escapes of the surrogate pair have to be joined into one character, which takes four
    // bytes in UTF-8.
    EXPECT_EQ(*read(" [ \"two words\",\"caf\\u00e9\", \"\\ud83d\\ude00\",\n\"a\\\"b\\\\c\\/\" ]\n"),
              (std::vector<std::string>{"two words", "café", "\xF0\x9F\x98\x80", "a\"b\\c/"}));
    EXPECT_EQ(*read("[]"), std::vector<std::string>{});
    // Refused are an empty file, a trailing comma, a missing bracket, text after the array, an
    // object, a number as an entry, an unknown escape, a lone surrogate of either half, a short
    // escape and a raw line break inside a string.
    for (const std::string bad : {"", "[\"a\",]", "[\"a\"", "[\"a\"] x", "{\"a\": 1}", "[1]", "[\"\\x\"]",
                                  "[\"\\ud800\"]", "[\"\\udc00\"]", "[\"\\u12\"]", "[\"a\nb\"]"}) {
        EXPECT_FALSE(read(bad)) << bad;
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace dictionary
