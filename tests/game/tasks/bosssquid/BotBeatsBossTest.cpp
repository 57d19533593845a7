#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/DebugLog.h"
#include "game/play/HintManager.h"
#include "game/play/Walker.h"
#include "game/play/WalkerGameBridge.h"
#include "game/tasks/BossNode.h"
#include "game/tasks/BossTask.h"
#include "game/tasks/SquidTask.h"
#include "tests/game/tasks/bosssquid/BossSquidTestSupport.h"

namespace {

// The test bot on the built English dictionary and the real task classes.
class BotBeatsBossTest : public bosssquid_testing::BoardTest {
  protected:
    bool realDictionary() const override { return true; }

    void SetUp() override {
        BoardTest::SetUp();
        Walker::getInstance()->setGame(&bridge_);
        setDebugLogSink([this](const std::string& tag, const std::string& text) { logged_.push_back(text); });
    }
    void TearDown() override {
        Walker::getInstance()->turnOn(false);
        Walker::getInstance()->setGame(nullptr);
        setDebugLogSink(nullptr);
        BoardTest::TearDown();
    }

    // Frames of 1/30 s until the bot has won a level or the time is up; a word search the bot waits for is
    // answered within the frame, so the run does not depend on the speed of the machine.
    bool playUntilWon(float seconds) {
        Walker::getInstance()->setup();
        const int won = Walker::getInstance()->getFinishedLevels();
        Walker::getInstance()->turnOn(true);
        for (float passed = 0; passed < seconds; passed += 1.0f / 30) {
            while (HintManager::getInstance()->getRunningSearches() > 0)
                step(0);
            step(1.0f / 30);
            if (Walker::getInstance()->getFinishedLevels() > won)
                return true;
        }
        return false;
    }

    WalkerGameBridge bridge_;
    std::vector<std::string> logged_;
};

TEST_F(BotBeatsBossTest, TheBotDefeatsTheFirstBossAndWinsItsLevel) {
    connectOnly(TaskType::Boss, &BossTask::create);
    const int level = bosssquid_testing::firstLevelWith(TaskType::Boss, 50);
    enterLevel(level);
    ASSERT_EQ(GamePlayManager::getInstance()->getTasks().size(), 1u);
    auto* task = static_cast<BossTask*>(GamePlayManager::getInstance()->getTasks().front());
    ASSERT_TRUE(playUntilWon(600)) << "hits " << task->bosses.front()->hits;
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), level + 1);
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("taskBoss"), std::string::npos) << logged_.back();
}

TEST_F(BotBeatsBossTest, TheBotClearsTheSquidsOfTheirFirstLevel) {
    connectOnly(TaskType::Squid, &SquidTask::create);
    const int level = bosssquid_testing::firstLevelWith(TaskType::Squid, 250);
    enterLevel(level);
    ASSERT_EQ(GamePlayManager::getInstance()->getTasks().size(), 1u);
    BaseTask* task = GamePlayManager::getInstance()->getTasks().front();
    ASSERT_TRUE(playUntilWon(600)) << "squids left " << task->leftCount();
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), level + 1);
}

}  // namespace
