#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/DebugLog.h"
#include "game/app/StringUtils.h"
#include "game/play/HintManager.h"
#include "game/play/Walker.h"
#include "game/play/WalkerGameBridge.h"
#include "game/tasks/words/WordsBeginWithTask.h"
#include "game/tasks/words/WordsChainTask.h"
#include "game/tasks/words/WordsContainTask.h"
#include "game/tasks/words/WordsExactLengthTask.h"
#include "game/tasks/words/WordsMinLengthTask.h"
#include "tests/game/tasks/bosssquid/BossSquidTestSupport.h"

namespace {

// The test bot on the built English dictionary, with one word task class at a time.
class BotWinsWordLevelsTest : public bosssquid_testing::BoardTest {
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

    // Frames of 1/30 s until the bot has won the level or the time is up; every word search is answered
    // within its frame, so the run does not depend on the speed of the machine.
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
        connectOnly(c.kind, c.creator);
        const int level = bosssquid_testing::firstLevelWith(c.kind, 1);
        enterLevel(level);
        ASSERT_EQ(GamePlayManager::getInstance()->getTasks().size(), 1u);
        BaseTask* task = GamePlayManager::getInstance()->getTasks().front();
        ASSERT_TRUE(playUntilWon(900))
            << "left " << task->leftCount() << " entered " << stringsJoin(scene_->getEnteredWords(), ",");
        EXPECT_TRUE(task->completed());
        EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), level + 1);
        ASSERT_FALSE(logged_.empty());
        EXPECT_NE(logged_.back().find(name), std::string::npos) << logged_.back();
        Walker::getInstance()->turnOn(false);
        director().reset();
        play_testing::clearPlay();
    }
}

}  // namespace
