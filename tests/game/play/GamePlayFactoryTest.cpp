/*
 * Pins down how a level number becomes a playable level: its difficulty, one or two task kinds,
 * barrier kinds that fit them, and a limit on words. The calculations are compared with a table of
 * known levels and checked over ranges of level numbers. The composed result is checked with
 * scripted tasks and barriers that record the difficulty and cells they were configured with.
 * Kinds turn into objects only through registered creators, so a test has to register them before
 * it calls createGamePlay.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/play/GamePlayFactory.h"
#include "game/play/WordCountLimit.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

using T = TaskType;
using B = BarrierType;
using play_testing::ScriptedBarrier;
using play_testing::ScriptedTask;

GamePlayFactory* factory() {
    return GamePlayFactory::getInstance();
}

// The cast does not check that a number names a kind, so renumbering TaskType would change what
// the table means without a compile error.
std::vector<T> tasksOf(std::initializer_list<int> values) {
    std::vector<T> list;
    for (int value : values)
        list.push_back(static_cast<T>(value));
    return list;
}

std::vector<B> barriersOf(std::initializer_list<int> values) {
    std::vector<B> list;
    for (int value : values)
        list.push_back(static_cast<B>(value));
    return list;
}

struct LevelCase {
    int level;
    int difficulty;
    std::vector<T> tasks;
    // The share of one task, not the sum: level 13 has difficulty 46 and two tasks, and each gets
    // 35.
    int taskDifficulty;
    std::vector<B> barriers;
    int barrierDifficulty;
};

const LevelCase kLevels[] = {
    {1, 45, tasksOf({8, 2}), 34, {}, 0},
    {2, 45, tasksOf({10, 8}), 34, {}, 0},
    {3, 45, tasksOf({11, 4}), 34, {}, 0},
    {4, 45, tasksOf({8, 1}), 34, {}, 0},
    {7, 55, tasksOf({3, 8}), 41, barriersOf({2}), 27},
    {13, 46, tasksOf({9, 4}), 35, barriersOf({6, 1}), 11},
    {14, 55, tasksOf({8, 2}), 41, barriersOf({2}), 27},
    {25, 46, tasksOf({9, 4}), 35, barriersOf({6, 3}), 11},
    {50, 47, tasksOf({11, 3}), 35, barriersOf({6}), 23},
    {100, 47, tasksOf({10, 7}), 35, barriersOf({4}), 23},
    {400, 49, tasksOf({16, 4}), 37, barriersOf({2}), 24},
    {1000, 50, tasksOf({16, 3}), 38, barriersOf({2}), 25},
    {5000, 55, tasksOf({9, 2}), 41, barriersOf({10}), 27},
};

TEST(GamePlayFactoryTest, CompositionTable) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(factory()->difficultyFromLevel(c.level), c.difficulty);
        // The chosen kinds feed the later steps: their number decides the share of each task, and
        // the kinds themselves restrict which barriers may appear.
        const std::vector<T> kinds = factory()->taskTypes(c.level);
        EXPECT_EQ(kinds, c.tasks);
        EXPECT_EQ(factory()->singleTaskDifficulty(c.difficulty, static_cast<int>(kinds.size())),
                  c.taskDifficulty);
        EXPECT_EQ(factory()->barrierTypes(c.level, kinds), c.barriers);
    }
}

TEST(GamePlayFactoryTest, DifficultyRoundingAndIndexes) {
    // Among these samples 14, 21 and 35, multiples of seven, jump to 55. The others climb slowly
    // from 45 at level 1 to 54 at 4999 and reach 55 at 5000.
    const std::pair<int, int> difficulties[] = {{1, 45},  {5, 46},    {13, 46},   {14, 55},   {21, 55},
                                                {35, 55}, {1000, 50}, {4999, 54}, {5000, 55}, {12345, 55}};
    for (auto [level, difficulty] : difficulties)
        EXPECT_EQ(factory()->difficultyFromLevel(level), difficulty) << "level " << level;
    // The shares for two tasks match three quarters of the difficulty, rounded to nearest with
    // halves up: 33.75 gives 34, 34.5 gives 35 and 41.25 gives 41. A single task keeps the full
    // 55.
    EXPECT_EQ(factory()->singleTaskDifficulty(45, 2), 34);
    EXPECT_EQ(factory()->singleTaskDifficulty(46, 2), 35);
    EXPECT_EQ(factory()->singleTaskDifficulty(55, 2), 41);
    EXPECT_EQ(factory()->singleTaskDifficulty(55, 1), 55);
    // For pick 0 the index is the level minus one, modulo the number of candidates: 9 % 3 = 0
    // here, and 3 % 10 = 3 for level 4 below.
    EXPECT_EQ(factory()->getIndex(10, 3, 0), 0);
    EXPECT_EQ(factory()->getIndex(10, 3, 1), 2);
    EXPECT_EQ(factory()->getIndex(4, 10, 0), 3);
}

TEST(GamePlayFactoryTest, ABossLevelHasOneTask) {
    // Level 53 starts at index 52 % 12 = 4 of its candidates: the boss.
    ASSERT_EQ(taskTypeAllTypesForLevel(53)[52 % 12], T::Boss);
    EXPECT_EQ(factory()->taskTypes(53), tasksOf({17}));
}

TEST(GamePlayFactoryTest, EveryLevelGetsCompatibleKinds) {
    for (int level = 1; level <= 500; ++level) {
        const std::vector<T> kinds = factory()->taskTypes(level);
        ASSERT_FALSE(kinds.empty());
        ASSERT_LE(kinds.size(), 2u);
        if (kinds.size() == 2) {
            const auto list = taskTypeCompatibleTaskTypes(kinds[0]);
            ASSERT_NE(std::find(list.begin(), list.end(), kinds[1]), list.end()) << "level " << level;
        }
        // A barrier has to be on the list of each task in the level. Being allowed by just one of
        // two tasks is not enough.
        for (B barrier : factory()->barrierTypes(level, kinds)) {
            for (T task : kinds) {
                const auto allowed = taskTypeCompatibleBarrierTypes(task);
                ASSERT_NE(std::find(allowed.begin(), allowed.end(), barrier), allowed.end())
                    << "level " << level;
            }
        }
    }
}

TEST(GamePlayFactoryTest, IndexesStayInTheListForAnyLevel) {
    // The extremes matter because % keeps the sign of its left operand, so -8 % 3 is -2 and would
    // be no valid index, and because INT_MIN - 1 does not fit into an int.
    for (int level : {INT_MIN, -7, -3, 0, 1, INT_MAX - 1, INT_MAX}) {
        for (int candidates : {1, 2, 3, 12}) {
            for (int pick : {0, 1}) {
                const int index = factory()->getIndex(level, candidates, pick);
                EXPECT_GE(index, 0) << level << " " << candidates << " " << pick;
                EXPECT_LT(index, candidates) << level << " " << candidates << " " << pick;
            }
        }
    }
}

class GamePlayCompositionTest : public play_testing::PlayTest {};

TEST_F(GamePlayCompositionTest, KindsWithoutAClassAreLeftOutAndTheLimitIsAlwaysThere) {
    // No creator is registered at this point, so the two task kinds and two barrier kinds of level
    // 13 are dropped without leaving null entries.
    GamePlay play = factory()->createGamePlay(13);
    EXPECT_TRUE(play.tasks.empty());
    EXPECT_TRUE(play.barriers.empty());
    ASSERT_NE(play.limit, nullptr);
    EXPECT_NE(dynamic_cast<WordCountLimit*>(play.limit), nullptr);
    EXPECT_EQ(play.limit->value(), 20);

    // One of the level's two task kinds and one of its two barrier kinds now have a creator, so
    // one object of each sort is expected.
    taskTypeSetCreator(T::Pearl, &ScriptedTask::make);
    barrierTypeSetCreator(B::Trash, &ScriptedBarrier::make);
    play = factory()->createGamePlay(13);
    ASSERT_EQ(play.tasks.size(), 1u);
    EXPECT_EQ(play.tasks[0]->getTaskType(), T::Pearl);
    // Composed from the kinds of the level, the lone pearl task still gets the two-task share.
    EXPECT_EQ(static_cast<ScriptedTask*>(play.tasks[0])->configDifficulties, std::vector<int>{46});
    ASSERT_EQ(play.barriers.size(), 1u);
    EXPECT_EQ(play.barriers[0]->getType(), B::Trash);
}

TEST_F(GamePlayCompositionTest, TasksThenBarriersAreConfiguredWithTheirShares) {
    connectAllKinds();
    // The two tasks of the level take cells, overlapping in one.
    taskTypeSetCreator(T::Pearl, [] {
        auto* task = static_cast<ScriptedTask*>(ScriptedTask::make());
        task->cells = {{3, 2}, {0, 5}, {3, 1}};
        // The cast gives the lambda the return type BaseTask*. Without it the deduced type would
        // be ScriptedTask*.
        return static_cast<BaseTask*>(task);
    });
    taskTypeSetCreator(T::WordsContain, [] {
        auto* task = static_cast<ScriptedTask*>(ScriptedTask::make());
        task->cells = {{3, 1}, {0, 4}};
        return static_cast<BaseTask*>(task);
    });
    GamePlay play = factory()->createGamePlay(13);
    ASSERT_EQ(play.tasks.size(), 2u);
    ASSERT_EQ(play.barriers.size(), 2u);
    for (BaseTask* task : play.tasks)
        EXPECT_EQ(static_cast<ScriptedTask*>(task)->configDifficulties, std::vector<int>{35});
    // Barriers receive the cells of both tasks merged, so the tasks must be configured first. {3,
    // 1} is taken by both and appears once, and the list is ordered by column and then by row.
    const std::vector<GamePos> cells{{0, 4}, {0, 5}, {3, 1}, {3, 2}};
    for (BaseBarrier* barrier : play.barriers) {
        auto* scripted = static_cast<ScriptedBarrier*>(barrier);
        // A quarter of the level's 46, rounded down from 11.5, and the same for both barriers.
        EXPECT_EQ(scripted->configDifficulty, 11);
        EXPECT_EQ(scripted->configCells, cells);
    }
    // One line for each object, tasks before barriers, and the last line ends with a line break
    // too.
    EXPECT_EQ(factory()->getInfo(play.tasks, play.barriers),
              "taskPearl count 0, armor 0, scores 0\ntaskWordsContain count 0, armor 0, scores 0\n"
              "barrierEarth count 0, armor 0\nbarrierTrash count 0, armor 0\n");
}

TEST_F(GamePlayCompositionTest, ALoneBossTakesTheWholeDifficulty) {
    connectAllKinds();
    GamePlay play = factory()->createGamePlay(53);
    ASSERT_EQ(play.tasks.size(), 1u);
    EXPECT_EQ(play.tasks[0]->getTaskType(), T::Boss);
    // With one task there is nothing to share, so it is configured once with the level's
    // difficulty unchanged.
    EXPECT_EQ(static_cast<ScriptedTask*>(play.tasks[0])->configDifficulties,
              std::vector<int>{factory()->difficultyFromLevel(53)});
}

// A damaged store may hand any number to the composer: a level below 1 is composed as level 1.
TEST_F(GamePlayCompositionTest, AnyLevelComposesAndOneBelowLevelOneIsLevelOne) {
    connectAllKinds();
    for (int level : {0, -3, -7, INT_MIN}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(factory()->difficultyFromLevel(level), 45);
        EXPECT_EQ(factory()->taskTypes(level), factory()->taskTypes(1));
        const GamePlay play = factory()->createGamePlay(level);
        ASSERT_EQ(play.tasks.size(), 2u);
        // 34 is the share of each of level 1's two tasks, as in kLevels, where that level also has
        // no barriers.
        EXPECT_EQ(static_cast<ScriptedTask*>(play.tasks[0])->configDifficulties, std::vector<int>{34});
        EXPECT_TRUE(play.barriers.empty());
    }
    for (int level : {INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(level);
        // The largest levels stay at 55, the value already reached at 5000, so growth stops
        // instead of running on with the level number.
        EXPECT_EQ(factory()->difficultyFromLevel(level), 55);
        EXPECT_FALSE(factory()->createGamePlay(level).tasks.empty());
    }
}

}  // namespace
