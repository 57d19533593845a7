/*
 * Lets the bot play on from level 1 until two more levels are won, then checks that the tiles
 * tasks met on the way are worn down to nothing. The play loop gathers tasks after each game
 * second, because the final checks need the tasks of both levels once play has moved past them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/play/GameScene.h"
#include "game/play/Walker.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/TilesTask.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/BotTest.h"

namespace {

// The autoplay bot on the first levels, which have floor tiles, with the game's own task classes and the
// built English dictionary.
class TilesLevelTest : public bot_testing::BotTest<scene_testing::GameSceneTest> {
  protected:
    bool realDictionary() const override { return true; }

    void SetUp() override {
        BotTest::SetUp();
        connectTaskClasses();
    }

    // Keeps every tiles task the levels compose.
    void noteTilesTasks() {
        for (BaseTask* task : GamePlayManager::getInstance()->getTasks()) {
            auto* tiles = dynamic_cast<TilesTask*>(task);
            if (tiles != nullptr && std::find(seen_.begin(), seen_.end(), tiles) == seen_.end())
                seen_.emplace_back(tiles);
        }
    }

    // The counted references keep a task readable after its level is over.
    std::vector<engine::RefPtr<TilesTask>> seen_;
};

TEST_F(TilesLevelTest, BotClearsTheTilesOfTheFirstTwoLevelsByWords) {
    enterLevel(1);
    noteTilesTasks();
    ASSERT_EQ(seen_.size(), 1u);
    ASSERT_GT(seen_.front()->leftCount(), 0);

    Walker::getInstance()->setup();
    const int won = Walker::getInstance()->getFinishedLevels();
    Walker::getInstance()->turnOn(true);
    ASSERT_TRUE(Walker::getInstance()->isTurnedOn());
    // The 1200 passes bound a bot that gets stuck; otherwise the loop ends as soon as the second
    // win is counted.
    for (int second = 0; second < 1200 && Walker::getInstance()->getFinishedLevels() < won + 2; ++second) {
        advance(1);
        noteTilesTasks();
    }

    EXPECT_EQ(Walker::getInstance()->getFinishedLevels(), won + 2);
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 3);
    ASSERT_EQ(seen_.size(), 2u) << "each level has its own tiles";
    for (const auto& task : seen_) {
        EXPECT_TRUE(task->completed());
        EXPECT_EQ(task->leftCount(), 0);
    }
    ASSERT_GE(logged_.size(), 2u);
    // The second newest entry belongs to level 1 and the newest to level 2, so the log follows the
    // order of play.
    EXPECT_NE(logged_[logged_.size() - 2].find("level 1, difficulty 45\n"), std::string::npos);
    EXPECT_NE(logged_.back().find("level 2, difficulty 45\n"), std::string::npos);
}

}  // namespace
