#include <gtest/gtest.h>

#include "game/play/GameScene.h"
#include "game/play/Walker.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/BotTest.h"

namespace {

class BotPlaysLevelTest : public bot_testing::BotTest<scene_testing::GameSceneTest> {};

TEST_F(BotPlaysLevelTest, TheBotClosesTheTaskAlertTypesTheHintEntersItAndLogsTheWonLevel) {
    GameScene* scene = enterLevel(1);
    ASSERT_FALSE(tasks_.empty());
    for (auto* task : tasks_) {
        task->hintWords = {"cat"};
        task->completesOnWord = true;
    }
    // Puts the hint's letters on the board; clearWord then empties the word, so the bot has to
    // type it itself.
    spellInColumn(2, "cat");
    scene->clearWord();
    Walker::getInstance()->setup();
    // The bot is shared by the process and may have counted wins already, so the test compares
    // with this number.
    const int won = Walker::getInstance()->getFinishedLevels();
    Walker::getInstance()->turnOn(true);
    ASSERT_TRUE(Walker::getInstance()->isTurnedOn());

    // The watchdog finds the task alert, the hint is typed and entered, the level is won and its
    // completed alert answered.
    advance(20);
    EXPECT_EQ(Walker::getInstance()->getFinishedLevels(), won + 1);
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("level 1, difficulty"), std::string::npos) << logged_.back();
    // The single word "cat" has three letters, hence the average of 3.00.
    EXPECT_NE(logged_.back().find("words count 1, average length 3.00"), std::string::npos) << logged_.back();
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 2);
}

// Without rubies of its own the bot still continues a lost level: it is given the price first, so the
// not-enough-rubies message never stands in its way.
TEST_F(BotPlaysLevelTest, TheBotContinuesALostLevelWithoutRubiesAndWinsIt) {
    GameScene* scene = enterLevel(4);
    ASSERT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), 0);
    for (auto* task : tasks_)
        task->hintWords = {"cat"};
    tasks_[0]->reporting = {GameResult::wordCountLack};
    spellInColumn(2, "cat");
    scene->clearWord();
    Walker::getInstance()->setup();
    const int won = Walker::getInstance()->getFinishedLevels();
    Walker::getInstance()->turnOn(true);
    for (int second = 0; second < 20 && tasks_[0]->continues == 0; ++second) {
        advance(1);
        EXPECT_EQ(notEnoughRubiesOnTop(), nullptr);
    }
    ASSERT_EQ(tasks_[0]->continues, 1);
    for (auto* task : tasks_)
        task->completesOnWord = true;
    advance(20);
    EXPECT_EQ(Walker::getInstance()->getFinishedLevels(), won + 1);
}

TEST_F(BotPlaysLevelTest, LeavingTheLevelSwitchesTheBotOff) {
    enterLevel(1);
    Walker::getInstance()->setup();
    Walker::getInstance()->turnOn(true);
    ASSERT_TRUE(Walker::getInstance()->isTurnedOn());
    // Dropping the running scene is the only thing done here, so the bot is switched off by the
    // level's own leaving.
    director().reset();
    EXPECT_FALSE(Walker::getInstance()->isTurnedOn());
}

}  // namespace
