#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"
#include "tests/engine/support/TemporaryDirectory.h"
#include "tests/game/words/WordsFixture.h"

namespace words_testing {

// Letters in rank order: a t c k i o s x é b l; x cannot begin a word.
inline std::vector<FixtureLetter> fixtureLetters() {
    return {{"a", 1, 3, 0.125}, {"t", 2, 1, 0.1},    {"c", 3, 2, 0.05},   {"k", 4, 4, 0.04},
            {"i", 5, 5, 0.03},  {"o", 6, 6, 0.02},   {"s", 7, 7, 0.015},  {"x", 8, 99, 0.01},
            {"é", 9, 8, 0.005}, {"b", 10, 9, 0.004}, {"l", 11, 10, 0.003}};
}

inline std::vector<FixtureWord> fixtureWords() {
    return {{"kot", 0},  {"kat", 0},    {"kit", 1},     {"act", 1},   {"cat", 1},        {"tic", 1},
            {"tack", 1}, {"attack", 1}, {"taco", 1},    {"coast", 1}, {"cast", 1},       {"sack", 1},
            {"café", 1}, {"axb", 0},    {"o'clock", 0}, {"100%", 0},  {"back\\slash", 0}};
}

// checkWord answers as the reference rows: with no task, their first; with a task that only the rows from the
// k-th on fit, the k-th (so the order holds for the first few rows); with no row, the downloaded list.
inline void expectChecksAsLike(sqlite3* reference, const std::string& entered, size_t probes) {
    DatabaseManager* dictionary = DatabaseManager::getInstance();
    const std::vector<std::string> rows = likeAnswers(reference, entered);
    dictionary->setCloudWordsLookup([](Language, const std::string& word) { return "cloud " + word; });
    dictionary->setTaskFit({});
    EXPECT_EQ(dictionary->checkWord(entered), rows.empty() ? "cloud " + entered : rows.front()) << entered;
    for (size_t k = 1; k < std::min(rows.size(), probes); ++k) {
        dictionary->setTaskFit([&rows, k](const std::string& word) {
            return std::find(rows.begin() + static_cast<long>(k), rows.end(), word) != rows.end();
        });
        EXPECT_EQ(dictionary->checkWord(entered), rows[k]) << entered << ", row " << k;
    }
    dictionary->setTaskFit({});
    dictionary->setCloudWordsLookup({});
}

// A resource root holding database/en.db, a writable directory, English as the game language and
// the dictionary reopened on them.
class DictionaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setResourceRoot(assets_.path());
        files.setSearchPaths({});
        files.setWritablePath(writable_.slashed());
        engine::KeyValueStore::closeInstance();
        LanguageManager::resetInstance();
        LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::game);
        writeWordDatabase(assetPath("en"), fixtureWords(), fixtureLetters());
        dictionary()->setCloudWordsLookup({});
        dictionary()->setTaskFit({});
        dictionary()->setWalkerSource({}, {});
        dictionary()->setupLanguage();
    }

    void TearDown() override {
        LanguageManager::resetInstance();
        engine::KeyValueStore::closeInstance();
    }

    static DatabaseManager* dictionary() { return DatabaseManager::getInstance(); }
    std::string assetPath(const std::string& code) const { return assets_.file("database/" + code + ".db"); }
    std::string copyPath(const std::string& code) const { return writable_.file(code + ".db"); }

    engine::testing::TemporaryDirectory assets_;
    engine::testing::TemporaryDirectory writable_;
};

}  // namespace words_testing
