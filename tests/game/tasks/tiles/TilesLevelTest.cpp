#include <gtest/gtest.h>

#include "game/app/DebugLog.h"
#include "game/play/GameScene.h"
#include "game/play/Walker.h"
#include "game/play/WalkerGameBridge.h"
#include "game/tasks/TilesTask.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"

namespace {

// The autoplay bot on a tiles level with the built English dictionary.
class TilesLevelTest : public scene_testing::GameSceneTest {
  protected:
    bool realDictionary() const override { return true; }

    void SetUp() override {
        GameSceneTest::SetUp();
        taskTypeSetCreator(TaskType::Tiles, []() -> BaseTask* { return TilesTask::create(); });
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

TEST_F(TilesLevelTest, BotClearsTheTilesByWords) {
    enterLevel(1);
    const std::vector<BaseTask*> tasks = GamePlayManager::getInstance()->getTasks();
    ASSERT_EQ(tasks.size(), 1u);
    auto* task = dynamic_cast<TilesTask*>(tasks.front());
    ASSERT_NE(task, nullptr);
    task->retain();
    const int layers = task->leftCount();
    ASSERT_GT(layers, 0);

    Walker::getInstance()->setup();
    const int won = Walker::getInstance()->getFinishedLevels();
    Walker::getInstance()->turnOn(true);
    ASSERT_TRUE(Walker::getInstance()->isTurnedOn());
    for (int chunk = 0; chunk < 120 && Walker::getInstance()->getFinishedLevels() == won; ++chunk)
        advance(5);

    EXPECT_EQ(Walker::getInstance()->getFinishedLevels(), won + 1);
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("level 1, difficulty 45\ntaskTiles count"), std::string::npos)
        << logged_.back();
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(task->leftCount(), 0);
    EXPECT_GE(UserInfoManager::getInstance()->gameData()->getLevel(), 2);
    task->release();
}

}  // namespace
