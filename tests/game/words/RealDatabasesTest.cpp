/*
 * Runs the dictionary queries and the word check on the built database of each language instead of
 * a small fixture. SetUp points the file and language singletons at the built assets and a
 * temporary writable folder, then opens the dictionary, or skips the test when the database is
 * absent. One test covers the query shapes, and the other compares word checks with a LIKE query
 * on an older copy. The words differ by language and are partly random, so the checks rely on
 * relations between answers rather than on fixed words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/words/CanCreate.h"
#include "game/words/LettersManager.h"
#include "game/words/WordCheck.h"
#include "tests/game/words/DictionaryTestSupport.h"

namespace words_testing {
namespace {

struct RealLanguage {
    Language language;
    const char* code;
};

// GoogleTest finds this by the parameter's namespace and prints the code in place of raw bytes.
void PrintTo(const RealLanguage& language, std::ostream* out) {
    *out << language.code;
}

class RealDatabaseTest : public ::testing::TestWithParam<RealLanguage> {
  protected:
    void SetUp() override {
        std::string asset = std::string(QM_BUILT_ASSETS_DIR) + "/database/" + GetParam().code + ".db";
        if (!std::filesystem::exists(asset))
            GTEST_SKIP() << "word database not built: " << asset;
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setResourceRoot(QM_BUILT_ASSETS_DIR);
        files.setSearchPaths({});
        files.setWritablePath(writable_.slashed());
        LanguageManager::getInstance()->setLanguage(GetParam().language, LanguagePart::game);
        // The manager is shared with other tests, and hooks left behind would change answers: a
        // lookup can supply unknown words, a task fit can prefer a later match and a walker can
        // filter or shuffle hints.
        DatabaseManager::getInstance()->setCloudWordsLookup({});
        DatabaseManager::getInstance()->setTaskFit({});
        DatabaseManager::getInstance()->setWalkerSource({}, {});
        // Runs last because it opens the database using the paths and language set above.
        DatabaseManager::getInstance()->setupLanguage();
    }

    engine::testing::TemporaryDirectory writable_;
    // Kept apart from the writable folder, so the dictionary doesn't pick up the older copy until
    // the test puts it there.
    engine::testing::TemporaryDirectory files_;
};

TEST_P(RealDatabaseTest, OpensAndAnswersEveryQueryShape) {
    DatabaseManager* dictionary = DatabaseManager::getInstance();
    ASSERT_TRUE(dictionary->isOpen());
    std::vector<std::string> ranked = dictionary->getRankedLetters();
    EXPECT_GE(ranked.size(), 20u);
    EXPECT_EQ(LettersManager::getInstance()->getLetters(), ranked);
    // Holds when ranks count from 1 without gaps or repeats.
    EXPECT_EQ(dictionary->maxLetterRank(), static_cast<int>(ranked.size()));
    EXPECT_GT(dictionary->maxLetterRankAsFirst(), 0);
    EXPECT_GT(dictionary->freqForLettter(ranked.front()), 0.0f);

    // canCreate's one-pass walk needs every letter list sorted in byte order.
    std::vector<std::string> lists = dictionary->execute("SELECT letters FROM words WHERE isPopular = 1");
    // Without rows the loop below would pass without checking anything.
    ASSERT_FALSE(lists.empty());
    for (const std::string& list : lists) {
        std::vector<std::string> letters = stringSplit(list, "|");
        ASSERT_TRUE(std::is_sorted(letters.begin(), letters.end())) << list;
    }

    std::string word = dictionary->getRandomPopularWord(5);
    ASSERT_NE(word, "");
    EXPECT_EQ(dictionary->checkWord(word), word);
    std::vector<std::string> symbols = stringSplitOnSymbols(word);
    // Removes the first letter by its byte length, which is 2 for a Cyrillic one, and puts a joker
    // there: "stack" becomes "*tack". Another word may match as well, so only a non-empty answer
    // is expected.
    std::string joker = word.substr(symbols.front().size()).insert(0, 1, '*');
    EXPECT_NE(dictionary->checkWord(joker), "");

    // Starts with the word's own letters, so at least that word can be built, then fills up to 60
    // in rank order. With 26 ranked letters and a word of 5, the 55 added letters are two full
    // rounds and three more.
    std::vector<std::string> board = symbols;
    for (size_t i = 0; board.size() < 60; ++i)
        board.push_back(ranked[i % ranked.size()]);
    // The comparison below needs sorted letters, while the queries get the unsorted board.
    std::vector<std::string> pool = board;
    std::sort(pool.begin(), pool.end());
    std::string poolText = stringsJoin(pool, "|");
    std::vector<std::string> found = dictionary->wordsLength(5, board);
    EXPECT_FALSE(found.empty());
    for (const std::string& hint : found)
        EXPECT_TRUE(lettersCanCreate(sortedLetters(hint), poolText)) << hint;
    EXPECT_FALSE(dictionary->wordsMinLength(3, board).empty());
    EXPECT_FALSE(dictionary->wordsContainLetter({ranked[0], ranked[1]}, board).empty());
    EXPECT_FALSE(dictionary->wordsFirstLetter({symbols.front()}, board).empty());
    // The bar splits the letters into groups. One letter from each gives three variants, yet the
    // query returns at most one word.
    EXPECT_EQ(dictionary->wordsContainMultiLetters({ranked[0], ranked[1], "|", ranked[2]}, 1, board).size(),
              1u);
}

// Today's query on an older copy of the same words is the reference, for words across the table and among the
// popular ones; then that older copy, kept in the writable directory, answers the same.
TEST_P(RealDatabaseTest, ChecksAnswerAsTheLikeQueryDid) {
    std::string asset = std::string(QM_BUILT_ASSETS_DIR) + "/database/" + GetParam().code + ".db";
    sqlite3* built = nullptr;
    sqlite3_open_v2(asset.c_str(), &built, SQLITE_OPEN_READONLY, nullptr);
    // The check is a temporary that is gone at the end of this statement, before its connection is
    // closed.
    EXPECT_NE(WordCheck::create(built), nullptr) << "the built database takes the indexed check";
    sqlite3_close(built);
    std::string olderPath = files_.file("older.db");
    writeOlderCopy(asset, olderPath);
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open_v2(olderPath.c_str(), &older, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);

    int count = stringToInt(SqlStatement(older, "SELECT COUNT(*) FROM words").rows().at(0));
    // Spreads 30 words over the table: with 60000 rows the step is 2000, giving rows 2000, 4000
    // and so on up to 60000.
    std::vector<std::string> sample =
        SqlStatement(older, "SELECT word FROM words WHERE rowid % ? = 0 LIMIT 30").bind(count / 30).rows();
    std::vector<std::string> popular =
        SqlStatement(older, "SELECT word FROM words WHERE isPopular = 1 AND rowid % 50 = 0 LIMIT 10").rows();
    sample.insert(sample.end(), popular.begin(), popular.end());
    // Makes sure both queries filled their limits, 30 and 10, so that the comparison isn't run on
    // a thin sample.
    ASSERT_EQ(sample.size(), 40u);
    for (const std::string& word : sample) {
        for (const std::string& entered : enteredAround(word))
            expectChecksAsLike(older, entered, 8);
    }

    // Overwriting is allowed because SetUp has already opened this language with the same writable
    // folder.
    std::filesystem::copy_file(olderPath, writable_.file(std::string(GetParam().code) + ".db"),
                               std::filesystem::copy_options::overwrite_existing);
    DatabaseManager::getInstance()->setupLanguage();
    // Takes entries 0, 10, 20 and 30. The last is the first popular word, so both parts of the
    // sample are covered.
    for (size_t i = 0; i < sample.size(); i += 10) {
        for (const std::string& entered : enteredAround(sample[i]))
            expectChecksAsLike(older, entered, 3);
    }
    sqlite3_close(older);
}

// The generator ends each test name with the language code, so a failure shows which database it
// concerns.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, RealDatabaseTest,
                         ::testing::Values(RealLanguage{Language::ru, "ru"}, RealLanguage{Language::en, "en"},
                                           RealLanguage{Language::es, "es"}, RealLanguage{Language::pt, "pt"},
                                           RealLanguage{Language::fr, "fr"},
                                           RealLanguage{Language::de, "de"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace words_testing
