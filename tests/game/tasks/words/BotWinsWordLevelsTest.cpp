/*
 * Plays one level for each of five word task kinds with the bot on the real dictionary, and checks
 * that the task is completed, the player's level goes up and the log names the task. The kinds
 * share one test body, so each pass connects its own task class, enters a level that has it, and
 * afterwards clears the play state for the next pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/StringUtils.h"
#include "game/play/Walker.h"
#include "game/tasks/words/WordsBeginWithTask.h"
#include "game/tasks/words/WordsChainTask.h"
#include "game/tasks/words/WordsContainTask.h"
#include "game/tasks/words/WordsExactLengthTask.h"
#include "game/tasks/words/WordsMinLengthTask.h"
#include "tests/game/support/BotTest.h"
#include "tests/game/tasks/bosssquid/BossSquidTestSupport.h"

namespace {

// The test bot on the built English dictionary, with one word task class at a time.
class BotWinsWordLevelsTest : public bot_testing::BotTest<bosssquid_testing::BoardTest> {
  protected:
    bool realDictionary() const override { return true; }
};

TEST_F(BotWinsWordLevelsTest, TheBotWinsTheFirstLevelOfEveryWordKind) {
    const struct {
        TaskType kind;
        TaskCreator creator;
    } cases[] = {
        {TaskType::WordsExactLength, &WordsExactLengthTask::create},
        {TaskType::WordsMinLength, &WordsMinLengthTask::create},
        {TaskType::WordsContain, &WordsContainTask::create},
        {TaskType::WordsBeginWith, &WordsBeginWithTask::create},
        {TaskType::WordsChain, &WordsChainTask::create},
    };
    for (const auto& c : cases) {
        const std::string name = taskTypeDebugName(c.kind);
        SCOPED_TRACE(name);
        // With a single class connected the level composes just this task, so a win can come from
        // no other one.
        connectOnly(c.kind, c.creator);
        const int level = bosssquid_testing::firstLevelWith(c.kind, 1);
        enterLevel(level);
        ASSERT_EQ(GamePlayManager::getInstance()->getTasks().size(), 1u);
        BaseTask* task = GamePlayManager::getInstance()->getTasks().front();
        ASSERT_TRUE(playUntilWon(900))
            << "left " << task->leftCount() << " entered " << stringsJoin(scene_->getEnteredWords(), ",");
        EXPECT_TRUE(task->completed());
        // Winning moves the saved level one past the level just played.
        EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), level + 1);
        ASSERT_FALSE(logged_.empty());
        EXPECT_NE(logged_.back().find(name), std::string::npos) << logged_.back();
        // The bot is stopped before the scene and the play state are cleared, so it cannot act on
        // a level that is being taken down, and the next kind starts afresh.
        Walker::getInstance()->turnOn(false);
        director().reset();
        play_testing::clearPlay();
    }
}

}  // namespace
