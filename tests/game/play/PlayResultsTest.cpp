/*
 * Checks the player-facing texts and debug names of level results, and the score lines with their
 * sum. The fixture writes a small English localization file first, so the expected texts are fixed
 * here and do not depend on the game's own wording.
 */
#include <gtest/gtest.h>

#include "game/play/GameResult.h"
#include "game/play/LevelScores.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

class PlayResultsTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        writeResource("localization/en.json",
                      R"({"GAME_RESULT_SUCCESS":"Won","GAME_RESULT_WORD_COUNT_LACK":"No words",
            "GAME_RESULT_BARRIER_BOMB_GAME_OVER":"Boom","GAME_RESULT_ALL_LETTERS_COVERED":"Covered",
            "GAME_RESULT_SQUID_REACHED":"Squid","GAME_COMPLETED_SCORE_BASE":"Base",
            "GAME_COMPLETED_SCORE_BONUS":"Bonus","GAME_COMPLETED_SCORE_TOTAL":"Total"})");
        // The override sits on the shared device object and outlives the fixture, so TearDown()
        // has to replace it before the base class cleans up.
        engine::Device::instance().setLanguageOverride("en");
    }
    void TearDown() override {
        engine::Device::instance().setLanguageOverride("");
        GameTest::TearDown();
    }
};

TEST_F(PlayResultsTest, ResultTextsAndNamesWithTheBombForUnknownValues) {
    const struct {
        int value;
        const char* text;
        const char* name;
    } cases[] = {
        {0, "Won", "success"},
        {1, "No words", "wordCountLack"},
        {2, "Boom", "barrierBombGameOver"},
        {3, "Covered", "allLettersCovered"},
        {4, "Squid", "squidReached"},
        {7, "Boom", "barrierBombGameOver"},
        {-1, "Boom", "barrierBombGameOver"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gameResultDescription(static_cast<GameResult>(c.value)), c.text) << c.value;
        EXPECT_EQ(gameResultDebugName(static_cast<GameResult>(c.value)), c.name) << c.value;
    }
}

TEST_F(PlayResultsTest, ScoreLinesAndTheirSum) {
    EXPECT_EQ(scoreTypeName(ScoreType::base), "Base");
    EXPECT_EQ(scoreTypeName(ScoreType::bonus), "Bonus");
    EXPECT_EQ(scoreTypeName(ScoreType::total), "Total");
    // An unknown score type falls back to the base line, unlike an unknown result, which falls
    // back to the bomb.
    EXPECT_EQ(scoreTypeName(static_cast<ScoreType>(5)), "Base");
    EXPECT_EQ((LevelScores{}).getAllScores(), 0);
    // The total is derived from the two parts: 100 + 25 = 125.
    EXPECT_EQ((LevelScores{100, 25}).getAllScores(), 125);
}

}  // namespace
