/*
 * Tests how the dictionary tables are computed: word rows with a popular flag, letter statistics
 * drawn from the popular rows, and the trimming of alphabet and rows to the letters in use.
 * buildWordRows normalises raw lists into rows, and the letter functions work on such rows. Their
 * tests shorten the alphabet and make the rows by hand, so that each count can be checked on
 * paper.
 */
#include <gtest/gtest.h>

#include "Utf8.h"
#include "WordTable.h"

namespace dictionary {
namespace {

TEST(BuildWordRows, PutsPopularWordsFirstInFrequencyOrderAndKeepsEachWordOnce) {
    const auto language = *findLanguage("de");
    const std::vector<std::string> words = {"Haus", "essen", "Essen", "Baum", "Auto", "xy"};
    // Ich is frequent but not in the word list, so it gets no row, and the second auto is ignored.
    // Both spellings of essen fold into one row, Baum follows as a plain word because it is not
    // frequent, and xy is too short.
    const std::vector<std::string> frequent = {"Ich", "auto", "ESSEN", "auto", "haus"};
    const auto rows = buildWordRows(language, words, frequent).rows;

    std::vector<std::pair<std::string, bool>> actual;
    for (const auto& row : rows)
        actual.emplace_back(encodeUtf8(row.word), row.popular);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"auto", true}, {"essen", true}, {"haus", true}, {"baum", false}};
    EXPECT_EQ(actual, expected);
}

TEST(BuildWordRows, KeepsTheNeverPopularWordsAsPlainWords) {
    const auto language = *findLanguage("fr");
    const std::vector<std::string> words = {"maison", "chat", "zut", "idiot", "rare"};
    const std::vector<std::string> frequent = {"chat", "zut", "maison", "Idiot", "zut"};
    // The spelling does not matter: ZUT takes zut out of the popular words. Words taken out follow
    // the popular ones in word-list order, and entries that are not in the word list, such as
    // absent, add no row.
    const std::vector<std::string> unfit = {"ZUT", "idiot", "rare", "absent", "deux mots"};
    const auto table = buildWordRows(language, words, frequent, unfit);

    std::vector<std::pair<std::string, bool>> actual;
    for (const auto& row : table.rows)
        actual.emplace_back(encodeUtf8(row.word), row.popular);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"chat", true}, {"maison", true}, {"zut", false}, {"idiot", false}, {"rare", false}};
    EXPECT_EQ(actual, expected);
    // zut is listed twice as frequent but counts once.
    EXPECT_EQ(table.keptOffPopular, 2u);  // zut and idiot; rare was never frequent
}

TEST(BuildLetterRows, RanksLettersOfPopularWordsAndMarksThoseThatRarelyBegin) {
    auto language = *findLanguage("en");
    language.alphabet = U"abcd";
    // Popular: 12 words on a, 10 on b, 9 on c (too few to begin words); d only in an unpopular word.
    std::vector<WordRow> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back({U"aab", true});
    for (int i = 0; i < 10; ++i)
        rows.push_back({U"bab", true});
    for (int i = 0; i < 9; ++i)
        rows.push_back({U"cab", true});
    rows.push_back({U"ddd", false});
    const auto letters = buildLetterRows(language, rows);

    ASSERT_EQ(letters.size(), 4u);
    // 93 letters: a 24 + 10 + 9 = 43 times, b 12 + 20 + 9 = 41, c 9, d never.
    EXPECT_EQ(letters[0].letter, U'a');
    EXPECT_EQ(letters[0].rank, 1);
    EXPECT_DOUBLE_EQ(letters[0].freq, 43.0 / 93.0);
    EXPECT_EQ(letters[1].letter, U'b');
    EXPECT_EQ(letters[2].letter, U'c');
    EXPECT_EQ(letters[0].rankAsFirst, 1);
    EXPECT_EQ(letters[1].rankAsFirst, 2);
    // Ten popular words are enough for a letter to begin words, as b shows; c has nine.
    EXPECT_EQ(letters[2].rankAsFirst, cannotBeginRank);
    EXPECT_EQ(letters[3].letter, U'd');
    // A letter without any popular use still gets a row and the last rank, because ddd is not
    // popular and its letters are not counted.
    EXPECT_EQ(letters[3].rank, 4);
    EXPECT_EQ(letters[3].rankAsFirst, cannotBeginRank);
    EXPECT_DOUBLE_EQ(letters[3].freq, 0.0);
}

TEST(LettersInUse, KeepsTheLettersOfTenPopularWordsAndDropsTheWordsSpelledWithOthers) {
    auto language = *findLanguage("es");
    language.alphabet = U"akosw";
    std::vector<WordRow> rows;
    // These ten words carry o, s and a just to the limit; the nine below leave k one word short.
    for (int i = 0; i < 10; ++i)
        rows.push_back({U"osa", true});
    for (int i = 0; i < 9; ++i)
        rows.push_back({U"koa", true});
    rows.push_back({U"wok", false});
    rows.push_back({U"asa", false});

    const std::u32string kept = lettersInUse(language, rows);
    // The kept letters stay in the order of the alphabet set above.
    EXPECT_EQ(kept, U"aos") << "k is in nine popular words, w in none";
    const auto spelled = rowsSpelledWith(rows, kept);
    // Ten times osa and one asa remain. The unpopular asa stays because all its letters are kept,
    // while koa falls for its k and wok for both k and w.
    ASSERT_EQ(spelled.size(), 11u);
    EXPECT_EQ(spelled.front().word, U"osa");
    EXPECT_EQ(spelled.back().word, U"asa");
}

}  // namespace
}  // namespace dictionary
