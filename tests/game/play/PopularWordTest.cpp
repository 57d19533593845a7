/*
 * Checks that a popular word is written onto randomly chosen tiles of a board and that the shared
 * letter count follows. Each tile starts with a placeholder that is also reported to
 * LettersManager, so the tiles and the count can be compared before and after. The word list must
 * be open before a test runs, and the manager is reset around each test.
 */
#include <gtest/gtest.h>

#include "game/app/StringUtils.h"
#include "game/play/PopularWord.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LettersManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

using play_testing::BoardLetter;

class PopularWordTest : public play_testing::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::game);
        DatabaseManager::getInstance()->setWalkerSource({}, {});
        DatabaseManager::getInstance()->setupLanguage();
        // Without an open word list no word could be drawn, so the setup stops here instead of
        // failing later in a less obvious way.
        ASSERT_TRUE(DatabaseManager::getInstance()->isOpen());
        LettersManager::getInstance()->reset();
    }
    void TearDown() override {
        LettersManager::getInstance()->reset();
        PlayTest::TearDown();
    }
    std::vector<LetterNode*> tiles(size_t count) {
        std::vector<LetterNode*> made;
        for (size_t i = 0; i < count; ++i) {
            // No word contains "?", so a tile that still shows it was not written to.
            made.push_back(BoardLetter::create("?"));
            LettersManager::getInstance()->addedLetter("?");
        }
        return made;
    }
};

TEST_F(PopularWordTest, TheWordStandsOnRandomFreeTilesAndIsCounted) {
    // Both the word and its tiles are random, so one pass would prove little.
    for (int attempt = 0; attempt < 20; ++attempt) {
        LettersManager::getInstance()->reset();
        const std::vector<LetterNode*> board = tiles(8);
        setPopularWordOnLetters(board);
        std::string changed;
        size_t unchanged = 0;
        for (LetterNode* tile : board) {
            if (tile->getLetter() == "?")
                ++unchanged;
            else
                changed += tile->getLetter();
        }
        ASSERT_GE(changed.size(), 3u);
        // Letters are counted as symbols, not bytes. A word such as "cat" leaves 5 tiles
        // unchanged, and 5 + 3 = 8.
        EXPECT_EQ(unchanged + stringSplitOnSymbols(changed).size(), 8u);
        const std::vector<std::string> counted = LettersManager::getInstance()->getBoardLetters();
        // Each replaced "?" must leave the count as its new letter enters, so the total stays 8.
        EXPECT_EQ(std::count(counted.begin(), counted.end(), "?"), static_cast<long>(unchanged));
        EXPECT_EQ(counted.size(), 8u);
    }
}

TEST_F(PopularWordTest, TooFewTilesWriteNothing) {
    for (size_t count : {0u, 1u, 2u}) {
        const std::vector<LetterNode*> board = tiles(count);
        setPopularWordOnLetters(board);
        for (LetterNode* tile : board)
            EXPECT_EQ(tile->getLetter(), "?");
    }
}

}  // namespace
