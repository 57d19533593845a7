#include <gtest/gtest.h>

#include "game/app/DebugLog.h"
#include "game/play/GameScene.h"
#include "game/play/Walker.h"
#include "game/play/WalkerGameBridge.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"

namespace {

class BotPlaysLevelTest : public scene_testing::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Walker::getInstance()->setGame(&bridge_);
        setDebugLogSink([this](const std::string& tag, const std::string& text) { logged_.push_back(text); });
    }
    void TearDown() override {
        Walker::getInstance()->turnOn(false);
        Walker::getInstance()->setGame(nullptr);
        setDebugLogSink(nullptr);
        GameSceneTest::TearDown();
    }

    WalkerGameBridge bridge_;
    std::vector<std::string> logged_;
};

TEST_F(BotPlaysLevelTest, TheBotClosesTheTaskAlertTypesTheHintEntersItAndLogsTheWonLevel) {
    GameScene* scene = enterLevel(1);
    ASSERT_FALSE(tasks_.empty());
    for (auto* task : tasks_) {
        task->hintWords = {"cat"};
        task->completesOnWord = true;
    }
    spellInColumn(2, "cat");
    scene->clearWord();
    Walker::getInstance()->setup();
    const int won = Walker::getInstance()->getFinishedLevels();
    Walker::getInstance()->turnOn(true);
    ASSERT_TRUE(Walker::getInstance()->isTurnedOn());

    // The watchdog finds the task alert, the hint is typed and entered, the level is won and its
    // completed alert answered.
    advance(20);
    EXPECT_EQ(Walker::getInstance()->getFinishedLevels(), won + 1);
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("level 1, difficulty"), std::string::npos) << logged_.back();
    EXPECT_NE(logged_.back().find("words count 1, average length 3.00"), std::string::npos) << logged_.back();
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 2);
}

TEST_F(BotPlaysLevelTest, LeavingTheLevelSwitchesTheBotOff) {
    enterLevel(1);
    Walker::getInstance()->setup();
    Walker::getInstance()->turnOn(true);
    ASSERT_TRUE(Walker::getInstance()->isTurnedOn());
    director().reset();
    EXPECT_FALSE(Walker::getInstance()->isTurnedOn());
}

}  // namespace
