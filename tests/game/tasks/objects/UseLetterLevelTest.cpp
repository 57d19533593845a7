/*
 * Plays a whole level of special letter tiles with the autoplay bot. It finds a level number whose
 * composition has that task, enters the level, compares the special tiles in the scene's columns
 * with the task's own limits, then lets the bot play on to the win. The tiles are counted before
 * the bot starts, because its words use them up.
 */
#include <gtest/gtest.h>

#include "game/play/GamePlayFactory.h"
#include "game/play/GameScene.h"
#include "game/tasks/UseLetterNode.h"
#include "game/tasks/UseLetterNodeTask.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/BotTest.h"

namespace {

// The level scene and the autoplay bot on a level of special letter tiles, with the built English
// dictionary and no other task or barrier class.
class UseLetterLevelTest : public bot_testing::BotTest<scene_testing::GameSceneTest> {
  protected:
    bool realDictionary() const override { return true; }

    void SetUp() override {
        BotTest::SetUp();
        taskTypeSetCreator(TaskType::UseLetterNode, &UseLetterNodeTask::create);
    }

    // The first level from 25 on whose composition has the special-letter task.
    static int levelWithTheTask() {
        for (int level = 25; level < 500; ++level) {
            const std::vector<TaskType> kinds = GamePlayFactory::getInstance()->taskTypes(level);
            if (std::find(kinds.begin(), kinds.end(), TaskType::UseLetterNode) != kinds.end())
                return level;
        }
        // Zero stands for no such level below 500; the test asserts a level above zero before it
        // enters one.
        return 0;
    }
};

TEST_F(UseLetterLevelTest, TheBoardShowsHalfTheSpecialTilesAndTheBotUsesThemAllToWin) {
    const int level = levelWithTheTask();
    ASSERT_GT(level, 0);
    GameScene* scene = enterLevel(level);
    const std::vector<BaseTask*> tasks = GamePlayManager::getInstance()->getTasks();
    ASSERT_EQ(tasks.size(), 1u);
    auto* task = dynamic_cast<UseLetterNodeTask*>(tasks.front());
    ASSERT_NE(task, nullptr);
    // Holds a reference of its own, so completed() can still be asked after the win, whoever else
    // lets go of the task.
    const engine::RefPtr<BaseTask> keep(task);

    int shown = 0;
    for (const auto& column : scene->getColumns()) {
        for (GameNode* node : column) {
            if (auto* special = dynamic_cast<UseLetterNode*>(node)) {
                ++shown;
                EXPECT_FALSE(special->getLetter().empty());
            }
        }
    }
    EXPECT_EQ(shown, task->maxNodesOnBoard);
    // Tiles still queued count as left too, so this is the full number and not the half that is
    // shown.
    EXPECT_EQ(task->leftCount(), task->nodeCount);

    EXPECT_EQ(levelsWonWithin(600), 1);
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), level + 1);
}

}  // namespace
