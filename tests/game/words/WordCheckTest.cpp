#include "game/words/WordCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DatabaseWriter.h"
#include "Utf8.h"
#include "tests/game/words/DictionaryTestSupport.h"

namespace words_testing {
namespace {

using Words = std::vector<std::string>;

// In table order: the popular words are not in word order, so the two orders of equal popularity differ;
// letters of two bytes next to each other; "@" and "[" on both sides of the capitals; a capital letter;
// characters LIKE reads as wildcards.
const std::vector<FixtureWord> checkedWords = {
    {"tack", 1},  {"kit", 1},   {"cat", 1},  {"car", 1}, {"bat", 1},  {"act", 1},  {"attack", 1},
    {"café", 1},  {"kat", 0},   {"kot", 0},  {"mat", 0}, {"cab", 0},  {"cafe", 0}, {"attach", 0},
    {"stack", 0}, {"snack", 0}, {"éte", 0},  {"ête", 0}, {"ete", 0},  {"x@z", 0},  {"x[z", 0},
    {"xaz", 0},   {"Zoo", 0},   {"100%", 0}, {"a_t", 0}, {"c\\t", 0},
};

// Entered words beyond those around the dictionary's: capitals, jokers only, no word, nothing.
const Words moreEntered = {"KIT", "*AT", "Ca*", "zo*", "*OO", "x*z", "*t*", "**", "q*q", "*", ""};

// Text the check leaves to LIKE: wildcards, the escape character, malformed UTF-8.
const Words unusualEntered = {"a_t",
                              "c_t",
                              "100%",
                              "ca%",
                              "c\\t",
                              "\xff"
                              "at",
                              "ca\xc3",
                              "%",
                              "___"};

std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

Words everyEntered() {
    Words entered = moreEntered;
    for (const FixtureWord& word : checkedWords) {
        if (word.word.find_first_of("%_\\") != std::string::npos)
            continue;
        Words around = enteredAround(word.word);
        entered.insert(entered.end(), around.begin(), around.end());
    }
    entered.insert(entered.end(), unusualEntered.begin(), unusualEntered.end());
    return entered;
}

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

Database openDatabase(const std::string& path) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    return Database(database);
}

// The checked words as the dictionary builder writes them, and the same as an older build wrote them.
class WordCheckTest : public DictionaryTest {
  protected:
    void SetUp() override {
        DictionaryTest::SetUp();
        std::vector<dictionary::WordRow> rows;
        for (const FixtureWord& word : checkedWords)
            rows.push_back({*dictionary::decodeUtf8(word.word), word.isPopular == 1});
        std::vector<dictionary::LetterRow> letters;
        for (const FixtureLetter& letter : fixtureLetters())
            letters.push_back({dictionary::decodeUtf8(letter.letter)->front(), letter.rank,
                               letter.rankAsFirst, letter.freq});
        ASSERT_EQ(dictionary::writeDatabase(builtPath(), rows, letters), "");
        writeOlderCopy(builtPath(), olderPath());
        older_ = openDatabase(olderPath());
    }

    std::string builtPath() const { return files_.file("built.db"); }
    std::string olderPath() const { return files_.file("older.db"); }

    engine::testing::TemporaryDirectory files_;
    Database older_;
};

TEST_F(WordCheckTest, FindsWhatTheLikeQueryFindsInItsOrder) {
    Database built = openDatabase(builtPath());
    std::unique_ptr<WordCheck> check = WordCheck::create(built.get());
    ASSERT_NE(check, nullptr);
    for (const std::string& entered : everyEntered()) {
        std::optional<Words> found = check->matches(entered);
        bool unusual =
            std::find(unusualEntered.begin(), unusualEntered.end(), entered) != unusualEntered.end();
        if (unusual)
            EXPECT_EQ(found, std::nullopt) << entered;
        else
            EXPECT_EQ(found, likeAnswers(older_.get(), entered)) << entered;
    }
    // The orders differ: word order after a known first letter, table order after a joker.
    EXPECT_EQ(check->matches("ca*"), (Words{"car", "cat", "cab"}));
    EXPECT_EQ(check->matches("*at"), (Words{"cat", "bat", "kat", "mat"}));
}

TEST_F(WordCheckTest, NeedsTheIndexesTheBuilderMakes) {
    Database built = openDatabase(builtPath());
    Database bare = openDatabase(assetPath("en"));
    EXPECT_NE(WordCheck::create(built.get()), nullptr);
    EXPECT_EQ(WordCheck::create(older_.get()), nullptr);
    EXPECT_EQ(WordCheck::create(bare.get()), nullptr);
    EXPECT_EQ(WordCheck::create(nullptr), nullptr);
}

// The writable copy is never replaced, so copies from older builds stay in players' folders.
TEST_F(WordCheckTest, DictionaryAnswersAsBeforeFromANewAndFromAnOlderCopy) {
    std::filesystem::copy_file(builtPath(), assetPath("en"),
                               std::filesystem::copy_options::overwrite_existing);
    for (bool olderCopy : {false, true}) {
        std::filesystem::remove(copyPath("en"));
        if (olderCopy)
            std::filesystem::copy_file(olderPath(), copyPath("en"));
        dictionary()->setupLanguage();
        ASSERT_TRUE(dictionary()->isOpen());
        EXPECT_EQ(readText(copyPath("en")), readText(olderCopy ? olderPath() : builtPath()));
        for (const std::string& entered : everyEntered())
            expectChecksAsLike(older_.get(), entered, 4);
    }
}

}  // namespace
}  // namespace words_testing
