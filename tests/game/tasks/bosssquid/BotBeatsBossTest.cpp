/*
 * Has the test bot play two composed levels to a win, one with a boss and one with squids. Each
 * test connects a single task kind before it enters the level, so the task at the front of the
 * list is the one under test. A win must complete that task and raise the player's level by one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tasks/BossNode.h"
#include "game/tasks/BossTask.h"
#include "game/tasks/SquidTask.h"
#include "tests/game/support/BotTest.h"
#include "tests/game/tasks/bosssquid/BossSquidTestSupport.h"

namespace {

// The test bot on the built English dictionary and the real task classes.
class BotBeatsBossTest : public bot_testing::BotTest<bosssquid_testing::BoardTest> {
  protected:
    bool realDictionary() const override { return true; }
};

TEST_F(BotBeatsBossTest, TheBotDefeatsTheFirstBossAndWinsItsLevel) {
    connectOnly(TaskType::Boss, &BossTask::create);
    const int level = bosssquid_testing::firstLevelWith(TaskType::Boss, 50);
    enterLevel(level);
    ASSERT_EQ(GamePlayManager::getInstance()->getTasks().size(), 1u);
    auto* task = static_cast<BossTask*>(GamePlayManager::getInstance()->getTasks().front());
    // 600 is the limit given to the bot; if it does not win, the message shows how many hits the
    // boss had taken.
    ASSERT_TRUE(playUntilWon(600)) << "hits " << task->bosses.front()->hits;
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), level + 1);
    // back() on an empty list is undefined, so the test stops here if nothing was logged.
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
