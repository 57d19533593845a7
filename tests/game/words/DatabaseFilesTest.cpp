/*
 * Checks how the dictionary gets its database file: it copies the language's asset into the
 * writable directory, keeps a valid copy, replaces a broken one, and stays closed when the asset
 * is of no use. The base fixture starts with an open English dictionary. Tests then change an
 * asset or a copy, or switch the language, and call setupLanguage to make the dictionary look at
 * the files again. Opening a database also passes its letters to LettersManager, so both are
 * compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/words/LettersManager.h"
#include "tests/game/words/DictionaryTestSupport.h"

namespace words_testing {
namespace {

using Words = std::vector<std::string>;

// Creates missing parent directories first, since opening a stream does not, and replaces a file
// that already exists.
void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Returns the bytes unchanged, so two files can be compared whole. A missing file gives the same
// empty text as an empty one.
std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class DatabaseFilesTest : public DictionaryTest {
  protected:
    // Files of the writable directory named after the language's database, finished or not.
    Words copiesOf(const std::string& code) const {
        Words names;
        for (const auto& entry : std::filesystem::directory_iterator(writable_.path())) {
            std::string name = entry.path().filename().string();
            // For "fr" the first test accepts "fr.db" and names such as "fr.db-journal"; the
            // second accepts names with something in front, such as "x.fr.db.tmp".
            if (name.rfind(code + ".db", 0) == 0 || name.find(code + ".db.") != std::string::npos)
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(DatabaseFilesTest, OpenCopiesTheAssetAndHandsTheLettersOver) {
    EXPECT_TRUE(dictionary()->isOpen());
    // The copy has to equal the asset byte for byte, not just hold the same words.
    EXPECT_EQ(readText(copyPath("en")), readText(assetPath("en")));
    const Words ranked = {"a", "t", "c", "k", "i", "o", "s", "x", "é", "b", "l"};
    EXPECT_EQ(dictionary()->getRankedLetters(), ranked);
    EXPECT_EQ(LettersManager::getInstance()->getLetters(), ranked);
    EXPECT_EQ(dictionary()->androidFileCopy(assetPath("en")), copyPath("en"));
}

TEST_F(DatabaseFilesTest, ValidCopySurvivesARestartAndIsNotReplacedWhenTheAssetChanges) {
    // Only the asset changes here. The copy made at the first opening is still valid, so "kit" is
    // found and the new "zebra" is not.
    writeWordDatabase(assetPath("en"), {{"zebra", 1}}, fixtureLetters());
    dictionary()->setupLanguage();
    EXPECT_EQ(dictionary()->checkWord("kit"), "kit");
    EXPECT_EQ(dictionary()->checkWord("zebra"), "");

    // Once a valid copy exists, the asset is not needed to open the dictionary.
    std::filesystem::remove(assetPath("en"));
    dictionary()->setupLanguage();
    EXPECT_TRUE(dictionary()->isOpen());
    EXPECT_EQ(dictionary()->checkWord("kit"), "kit");
}

TEST_F(DatabaseFilesTest, BrokenCopyIsReplacedFromTheAsset) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(const std::string& path);
    } const cases[] = {
        {"garbage", [](const std::string& path) { writeText(path, "not a database"); }},
        {"empty", [](const std::string& path) { writeText(path, ""); }},
        {"missing tables",
         [](const std::string& path) {
             // The valid copy must go first, or SQLite would open it and find that a table named
             // words already exists.
             std::filesystem::remove(path);
             sqlite3* database = nullptr;
             sqlite3_open(path.c_str(), &database);
             run(database, "CREATE TABLE words (word TEXT)");
             sqlite3_close(database);
         }},
    };
    // Each pass starts from a good copy, because the setupLanguage call of the pass before has
    // restored it.
    for (const Case& c : cases) {
        c.spoil(copyPath("en"));
        dictionary()->setupLanguage();
        EXPECT_TRUE(dictionary()->isOpen()) << c.name;
        EXPECT_EQ(dictionary()->checkWord("kit"), "kit") << c.name;
        EXPECT_EQ(readText(copyPath("en")), readText(assetPath("en"))) << c.name;
    }
}

TEST_F(DatabaseFilesTest, MissingOrInvalidAssetLeavesNoCopyAndKeepsTheLetters) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    } const cases[] = {
        {"missing", [](const std::string&) {}},
        {"empty", [](const std::string& path) { writeText(path, ""); }},
        {"garbage", [](const std::string& path) { writeText(path, "SQLite format 3 but not really"); }},
        {"no letters table",
         [](const std::string& path) {
             sqlite3* database = nullptr;
             sqlite3_open(path.c_str(), &database);
             // This is a proper database with a words table; only the letters table is absent, and
             // that alone makes the asset invalid.
             run(database, "CREATE TABLE words (word TEXT, letters TEXT, length INTEGER, isPopular INTEGER)");
             sqlite3_close(database);
         }},
    };
    // Taken while English is open, to show later that a failed opening leaves these letters in
    // place.
    const Words englishLetters = dictionary()->getRankedLetters();
    for (const Case& c : cases) {
        // Clears away the asset of the case before, so that "missing" has no file and the last
        // case creates its tables in a new one.
        std::filesystem::remove(assetPath("fr"));
        c.make(assetPath("fr"));
        LanguageManager::getInstance()->setLanguage(Language::fr, LanguagePart::game);
        dictionary()->setupLanguage();
        EXPECT_FALSE(dictionary()->isOpen()) << c.name;
        // An asset found invalid after copying must not leave its copy behind, not even an
        // unfinished one.
        EXPECT_EQ(copiesOf("fr"), Words{}) << c.name;
        EXPECT_EQ(dictionary()->getRankedLetters(), englishLetters) << c.name;
        EXPECT_EQ(LettersManager::getInstance()->getLetters(), englishLetters) << c.name;
        // With no database open, each query gives an empty answer instead of failing, and the
        // highest rank is 0 although the letters are kept.
        EXPECT_EQ(dictionary()->checkWord("kit"), "") << c.name;
        EXPECT_EQ(dictionary()->getRandomPopularWord(3), "") << c.name;
        EXPECT_EQ(dictionary()->wordsMinLength(3, {"k", "i", "t"}), Words{}) << c.name;
        EXPECT_EQ(dictionary()->maxLetterRank(), 0) << c.name;
    }
}

TEST_F(DatabaseFilesTest, ClosedDictionaryStillFallsBackToTheDownloadedList) {
    LanguageManager::getInstance()->setLanguage(Language::pt, LanguagePart::game);
    // The lookup answers for one language and one word only, so a match also proves that the
    // dictionary passes both on correctly.
    dictionary()->setCloudWordsLookup([](Language language, const std::string& word) {
        return language == Language::pt && word == "casa" ? word : std::string();
    });
    dictionary()->setupLanguage();
    // The rest of the test has meaning only if no Portuguese database was opened; otherwise the
    // word might come from there.
    ASSERT_FALSE(dictionary()->isOpen());
    EXPECT_EQ(dictionary()->checkWord("casa"), "casa");
}

TEST_F(DatabaseFilesTest, SwitchingLanguageOpensThatLanguagesCopy) {
    // The Spanish asset shares no word with the English one, so the checks below can tell which
    // database is open.
    writeWordDatabase(assetPath("es"), {{"casa", 1}}, {{"a", 1, 1, 0.5}, {"c", 2, 2, 0.2}, {"s", 3, 3, 0.1}});
    LanguageManager::getInstance()->setLanguage(Language::es, LanguagePart::game);
    dictionary()->setupLanguage();
    EXPECT_EQ(dictionary()->checkWord("casa"), "casa");
    EXPECT_EQ(dictionary()->checkWord("kit"), "");
    // Unlike a failed opening, a successful one replaces the letters with those of the new
    // language.
    EXPECT_EQ(LettersManager::getInstance()->getLetters(), (Words{"a", "c", "s"}));
    EXPECT_TRUE(std::filesystem::exists(copyPath("es")));
}

}  // namespace
}  // namespace words_testing
