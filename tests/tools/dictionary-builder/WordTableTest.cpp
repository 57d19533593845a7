#include <gtest/gtest.h>

#include "Utf8.h"
#include "WordTable.h"

namespace dictionary {
namespace {

TEST(BuildWordRows, PutsPopularWordsFirstInFrequencyOrderAndKeepsEachWordOnce) {
    const auto language = *findLanguage("de");
    const std::vector<std::string> words = {"Haus", "essen", "Essen", "Baum", "Auto", "xy"};
    const std::vector<std::string> frequent = {"Ich", "auto", "ESSEN", "auto", "haus"};
    const auto rows = buildWordRows(language, words, frequent);

    std::vector<std::pair<std::string, bool>> actual;
    for (const auto& row : rows)
        actual.emplace_back(encodeUtf8(row.word), row.popular);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"auto", true}, {"essen", true}, {"haus", true}, {"baum", false}};
    EXPECT_EQ(actual, expected);
}

TEST(BuildLetterRows, RanksLettersOfPopularWordsAndMarksThoseThatNeverBegin) {
    auto language = *findLanguage("en");
    language.alphabet = U"abcd";
    const std::vector<WordRow> rows = {{U"aab", true}, {U"bab", true}, {U"ddd", false}};
    const auto letters = buildLetterRows(language, rows);

    ASSERT_EQ(letters.size(), 4u);
    // a and b occur three times each out of six letters; c and d never in popular words.
    EXPECT_EQ(letters[0].letter, U'a');
    EXPECT_EQ(letters[0].rank, 1);
    EXPECT_DOUBLE_EQ(letters[0].freq, 0.5);
    EXPECT_EQ(letters[1].letter, U'b');
    EXPECT_EQ(letters[1].rank, 2);
    EXPECT_EQ(letters[0].rankAsFirst, 1);
    EXPECT_EQ(letters[1].rankAsFirst, 2);
    EXPECT_EQ(letters[2].letter, U'c');
    EXPECT_EQ(letters[2].rankAsFirst, cannotBeginRank);
    EXPECT_EQ(letters[3].letter, U'd');
    EXPECT_EQ(letters[3].rank, 4);
    EXPECT_EQ(letters[3].rankAsFirst, cannotBeginRank);
    EXPECT_DOUBLE_EQ(letters[3].freq, 0.0);
}

}  // namespace
}  // namespace dictionary
