/*
 * Lets an autoplay bot play whole levels that hold covers, to show that such levels can be won. A
 * test names a barrier or task kind; the fixture looks for the first level containing it, enters
 * that level, makes sure the kind is really on the board and gives the bot up to 800 as its limit.
 * The barrier tests first replace the task creators, so that winning means clearing the covers,
 * while the task tests connect the real task classes. Both choices have to be made before the
 * level is entered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/barriers/BarrierClasses.h"
#include "game/barriers/BaseBarrier.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GameScene.h"
#include "game/tasks/CoverTask.h"
#include "game/tasks/TaskClasses.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/BotTest.h"
#include "tests/game/support/InertTask.h"

namespace {

// A task done once no barrier of the level has a cover left; it leaves the word hints to the barriers.
class CoversGoneTask : public game_testing::InertTask {
  public:
    CoversGoneTask() = default;
    static BaseTask* make() { return engine::createInitialized<CoversGoneTask>(); }

    std::string taskInfo() override { return "covers"; }
    bool completed() override { return leftCount() == 0; }
    int leftCount() override {
        int left = 0;
        // Counts afresh on each call, so covers that a barrier appends to its nodes by spreading
        // raise the number again.
        for (BaseBarrier* barrier : GamePlayManager::getInstance()->getBarriers())
            left += static_cast<int>(std::count_if(barrier->nodes.begin(), barrier->nodes.end(),
                                                   [](GameNode* node) { return !node->destroyed(); }));
        return left;
    }
};

// The autoplay bot on levels with covers, with the built English dictionary.
class CoverLevelsTest : public bot_testing::BotTest<scene_testing::GameSceneTest> {
  protected:
    bool realDictionary() const override { return true; }

    void SetUp() override {
        BotTest::SetUp();
        // Task classes are not connected here, because the barrier tests install their own creator
        // for them.
        connectBarrierClasses();
    }

    // The first level from the kind's first one whose composition holds the kind.
    template <typename Kind, typename Kinds>
    static int levelWith(Kind kind, int firstLevel, Kinds kindsOf) {
        // Tries 200 levels starting with firstLevel itself, so a first level of 30 means 30 to
        // 229. The result 0 stands for no match, and the callers stop on it.
        for (int level = firstLevel; level < firstLevel + 200; ++level) {
            const std::vector<Kind> kinds = kindsOf(level);
            if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
                return level;
        }
        return 0;
    }

    void botClearsTheCoversOf(BarrierType kind) {
        // The empty exception list leaves no task type out, so whatever tasks the level has, it is
        // won by clearing covers.
        for (TaskType task : taskTypeAllTypesExcept({}))
            taskTypeSetCreator(task, &CoversGoneTask::make);
        const GamePlayFactory* factory = GamePlayFactory::getInstance();
        // The barriers of a level are worked out from its task types, so both are asked for the
        // same level.
        const int level = levelWith(kind, barrierTypeMinLevel(kind), [factory](int at) {
            return factory->barrierTypes(at, factory->taskTypes(at));
        });
        ASSERT_GT(level, 0);
        enterLevel(level);
        // The reference keeps the barrier and its cover list readable after the level has been
        // won.
        engine::RefPtr<BaseBarrier> barrier;
        for (BaseBarrier* made : GamePlayManager::getInstance()->getBarriers()) {
            if (made->getType() == kind)
                barrier = made;
        }
        ASSERT_TRUE(barrier);
        // With no live cover at the start, CoversGoneTask would be complete at once and the win
        // would prove nothing.
        ASSERT_FALSE(barrier->getActiveNodes().empty());

        ASSERT_TRUE(playUntilWon(800)) << "level " << level;
        EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), level + 1);
        // The list also holds the covers laid by spreading during play, so these must be gone too.
        for (GameNode* cover : barrier->nodes)
            EXPECT_TRUE(cover->destroyed());
    }

    // With the game's own task classes.
    void botWinsTheFirstLevelOf(TaskType kind) {
        connectTaskClasses();
        const GamePlayFactory* factory = GamePlayFactory::getInstance();
        const int level =
            levelWith(kind, taskTypeMinLevel(kind), [factory](int at) { return factory->taskTypes(at); });
        ASSERT_GT(level, 0);
        enterLevel(level);
        engine::RefPtr<BaseTask> task;
        for (BaseTask* made : GamePlayManager::getInstance()->getTasks()) {
            if (made->getTaskType() == kind)
                task = made;
        }
        ASSERT_TRUE(task);
        // A task with nothing left would already count as completed before the bot's first word.
        ASSERT_GT(task->leftCount(), 0);
        ASSERT_TRUE(playUntilWon(800)) << "level " << level;
        EXPECT_TRUE(task->completed());
    }
};

TEST_F(CoverLevelsTest, BotBreaksEveryChain) {
    botClearsTheCoversOf(BarrierType::Chain);
}

TEST_F(CoverLevelsTest, BotDigsOutEveryEarthCover) {
    botClearsTheCoversOf(BarrierType::Earth);
}

TEST_F(CoverLevelsTest, BotClearsSpreadingViralGrowth) {
    botClearsTheCoversOf(BarrierType::ViralSource);
}

TEST_F(CoverLevelsTest, BotClearsSpreadingIce) {
    botClearsTheCoversOf(BarrierType::IceSource);
}

TEST_F(CoverLevelsTest, BotWinsTheFirstIceTaskLevel) {
    botWinsTheFirstLevelOf(TaskType::Ice);
}

TEST_F(CoverLevelsTest, BotWinsTheFirstViralTaskLevel) {
    botWinsTheFirstLevelOf(TaskType::Viral);
}

}  // namespace
