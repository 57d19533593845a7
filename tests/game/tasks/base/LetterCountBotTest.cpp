#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GamePlayManager.h"
#include "game/tasks/words/LetterCountTask.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/BotTest.h"

namespace {

// The test bot on the built English dictionary with the letter count as the only task class.
class LetterCountBotTest : public bot_testing::BotTest<scene_testing::GameSceneTest> {
  protected:
    bool realDictionary() const override { return true; }

    void SetUp() override {
        BotTest::SetUp();
        for (TaskType kind : taskTypeAllTypesExcept({}))
            taskTypeSetCreator(kind, nullptr);
        taskTypeSetCreator(TaskType::LetterCount, []() -> BaseTask* { return LetterCountTask::create(); });
    }

    // Past the first levels, whose in-level tips the bot does not play through.
    static int firstLevelWithLetterCount() {
        for (int level = 50;; ++level) {
            const std::vector<TaskType> kinds = GamePlayFactory::getInstance()->taskTypes(level);
            if (std::find(kinds.begin(), kinds.end(), TaskType::LetterCount) != kinds.end())
                return level;
        }
    }
};

TEST_F(LetterCountBotTest, TheBotUsesUpTheLettersOfALetterCountLevel) {
    const int level = firstLevelWithLetterCount();
    enterLevel(level);
    ASSERT_EQ(GamePlayManager::getInstance()->getTasks().size(), 1u);
    // Kept past the win, when the next level lets it go.
    engine::RefPtr<LetterCountTask> task(
        dynamic_cast<LetterCountTask*>(GamePlayManager::getInstance()->getTasks().front()));
    ASSERT_TRUE(task);
    ASSERT_TRUE(playUntilWon(600)) << task->usedLetters << " of " << task->neededLetters;
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(task->leftCount(), 0);
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), level + 1);
}

}  // namespace
