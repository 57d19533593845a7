#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HintManager.h"
#include "game/play/Walker.h"
#include "game/play/WalkerGameBridge.h"
#include "game/tasks/words/LetterCountTask.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"

namespace {

// The test bot on the built English dictionary with the letter count as the only task class.
class LetterCountBotTest : public scene_testing::GameSceneTest {
  protected:
    bool realDictionary() const override { return true; }

    void SetUp() override {
        GameSceneTest::SetUp();
        for (TaskType kind : taskTypeAllTypesExcept({}))
            taskTypeSetCreator(kind, nullptr);
        taskTypeSetCreator(TaskType::LetterCount, []() -> BaseTask* { return LetterCountTask::create(); });
        Walker::getInstance()->setGame(&bridge_);
    }
    void TearDown() override {
        Walker::getInstance()->turnOn(false);
        Walker::getInstance()->setGame(nullptr);
        GameSceneTest::TearDown();
    }

    // Past the first levels, whose in-level tips the bot does not play through.
    static int firstLevelWithLetterCount() {
        for (int level = 50;; ++level) {
            const std::vector<TaskType> kinds = GamePlayFactory::getInstance()->taskTypes(level);
            if (std::find(kinds.begin(), kinds.end(), TaskType::LetterCount) != kinds.end())
                return level;
        }
    }

    // Frames of 1/30 s until the bot has won a level or the time is up; the bot's word searches are
    // answered within their frame, so the run does not depend on the speed of the machine.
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
