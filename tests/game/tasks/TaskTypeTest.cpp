/*
 * Pins the tables and rules kept per task kind: candidate order, level limits, compatible tasks
 * and barriers, priorities, sounds, texts and the factory. Most checks call free functions and
 * compare whole vectors, so the order of a list counts as much as its contents. Only the
 * description test needs the game fixture, because it reads interface texts from a resource file.
 * The factory test changes the creators registered for the process and takes back the one that
 * would make tasks for later tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/base/Create.h"
#include "game/tasks/BaseTask.h"
#include "game/tasks/TaskType.h"
#include "tests/game/support/GameTestEnvironment.h"
#include "tests/game/support/InertTask.h"

namespace {

using T = TaskType;
using B = BarrierType;

// Expected lists give kinds by enum number, so renumbering TaskType changes what these tests
// demand, even where the names stay the same.
std::vector<T> kinds(std::initializer_list<int> values) {
    std::vector<T> list;
    for (int value : values)
        list.push_back(static_cast<T>(value));
    return list;
}

std::vector<B> barrierKinds(std::initializer_list<int> values) {
    std::vector<B> list;
    for (int value : values)
        list.push_back(static_cast<B>(value));
    return list;
}

TEST(TaskTypeTest, CandidateOrderListsEveryKindOnce) {
    // This order is the one the level lists below keep: a kind that is not yet open is left out
    // and the others hold their places.
    EXPECT_EQ(taskTypeAllTypes(), kinds({2, 11, 13, 4, 8, 17, 6, 10, 12, 3, 7, 16, 5, 9, 14, 1, 18, 15}));
    EXPECT_EQ(taskTypeAllWordTypes(), kinds({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(taskTypeAllClimbFallTypes(), kinds({12, 13, 14}));
    EXPECT_EQ(taskTypeAllSpreadTypes(), kinds({16, 15}));
}

// The pairs 24/25 and 399/400 fix a limit exactly: kind 7 opens at 25 and kind 18 at 400. The
// other rows only bound it; kind 17, absent at 25 and present at 50, may open anywhere from 26 to
// 50.
TEST(TaskTypeTest, CandidatesGrowWithTheLevel) {
    const struct {
        int level;
        std::vector<T> candidates;
    } cases[] = {
        {1, kinds({2, 11, 4, 8, 6, 10, 3, 5, 9, 1})},
        {24, kinds({2, 11, 4, 8, 6, 10, 3, 5, 9, 1})},
        {25, kinds({2, 11, 4, 8, 6, 10, 3, 7, 5, 9, 1})},
        {50, kinds({2, 11, 4, 8, 17, 6, 10, 3, 7, 5, 9, 1})},
        {100, kinds({2, 11, 4, 8, 17, 6, 10, 3, 7, 5, 9, 1, 15})},
        {399, kinds({2, 11, 13, 4, 8, 17, 6, 10, 12, 3, 7, 16, 5, 9, 14, 1, 15})},
        {400, taskTypeAllTypes()},
        {100000, taskTypeAllTypes()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(taskTypeAllTypesForLevel(c.level), c.candidates) << "level " << c.level;
}

// The first checks read each kind's own list, which need not be mutual. Those from sharesWith keep
// a pair only when each kind lists the other.
TEST(TaskTypeTest, CompatibilityBothWays) {
    EXPECT_TRUE(taskTypeCompatibleTaskTypes(T::Boss).empty());
    EXPECT_EQ(taskTypeCompatibleTaskTypes(T::LetterCount),
              kinds({7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(taskTypeCompatibleTaskTypes(T::UseLetterNode),
              kinds({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(taskTypeCompatibleTaskTypes(T::Gold),
              kinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(taskTypeCompatibleTaskTypes(T::MultiHit),
              kinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18}));
    EXPECT_EQ(taskTypeCompatibleTaskTypes(T::Ice),
              kinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18}));
    EXPECT_TRUE(taskTypeCompatibleTaskTypes(T::None).empty());
    EXPECT_TRUE(taskTypeCompatibleTaskTypes(T::End).empty());

    // The pairs that pass both ways.
    const auto sharesWith = [](T a) {
        std::vector<T> partners;
        // Nothing is excluded, so each kind is tried as a partner. Partners are collected in this
        // function's order, which is why the expected lists rise by number instead of following
        // the candidate order.
        for (T b : taskTypeAllTypesExcept({})) {
            const auto aList = taskTypeCompatibleTaskTypes(a);
            const auto bList = taskTypeCompatibleTaskTypes(b);
            // A kind is not its own partner, and one-way entries drop out. MultiHit lists 17 and
            // 18 above, yet neither is among its partners below, because their own lists do not
            // name MultiHit.
            if (a != b && std::find(aList.begin(), aList.end(), b) != aList.end() &&
                std::find(bList.begin(), bList.end(), a) != bList.end())
                partners.push_back(b);
        }
        return partners;
    };
    EXPECT_EQ(sharesWith(T::WordsContain), kinds({8, 9, 10, 11, 12, 13, 14, 15, 16, 18}));
    EXPECT_EQ(sharesWith(T::UseLetterNode), kinds({8, 9, 10, 11, 12, 13, 14, 15, 16, 18}));
    EXPECT_EQ(sharesWith(T::Tiles), kinds({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 18}));
    EXPECT_EQ(sharesWith(T::Coin), kinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16}));
    EXPECT_EQ(sharesWith(T::Viral), kinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18}));
    // Boss has an empty list of its own, so no pair with it can pass, although LetterCount and
    // others list its number, 17.
    EXPECT_TRUE(sharesWith(T::Boss).empty());
    EXPECT_EQ(sharesWith(T::MultiHit), kinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16}));
}

// Each row is the full list for one task, so a barrier newly allowed or dropped fails its row, and
// the message gives the task's number. Viral and Ice are the narrowest real kinds, with barriers 1
// and 2 alone; None and End allow none.
TEST(TaskTypeTest, BarrierKindsAllowedWithEachTask) {
    const struct {
        T task;
        std::vector<B> barriers;
    } cases[] = {
        {T::LetterCount, barrierKinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {T::Gold, barrierKinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {T::Trash, barrierKinds({2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {T::Squid, barrierKinds({1, 2, 3, 5, 6, 7, 9})},
        {T::Coin, barrierKinds({1, 2, 3, 4, 5, 6, 7, 9})},
        {T::MultiHit, barrierKinds({1, 2, 3, 4, 5, 6, 7, 9})},
        {T::Viral, barrierKinds({1, 2})},
        {T::Ice, barrierKinds({1, 2})},
        {T::Boss, barrierKinds({1, 2, 3, 4, 7, 8})},
        {T::None, {}},
        {T::End, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(taskTypeCompatibleBarrierTypes(c.task), c.barriers) << "task " << static_cast<int>(c.task);
}

TEST(TaskTypeTest, NumbersOfEachKind) {
    EXPECT_EQ(taskTypePriority(T::Pearl), 200);
    EXPECT_EQ(taskTypePriority(T::Gold), 100);
    EXPECT_EQ(taskTypePriority(T::Viral), 150);
    EXPECT_EQ(taskTypePriority(T::Squid), INT_MAX);
    EXPECT_EQ(taskTypePriority(T::Tiles), 0);
    // A number outside the enum must get the default instead of failing; the music check with -3
    // below asks the same of a negative one.
    EXPECT_EQ(taskTypePriority(static_cast<T>(42)), 0);
    EXPECT_EQ(taskTypeWordHintPriority(T::LetterCount), -100);
    EXPECT_EQ(taskTypeWordHintPriority(T::WordsChain), 100);
    EXPECT_EQ(taskTypeWordHintPriority(T::MultiHit), 200);
    EXPECT_EQ(taskTypeWordHintPriority(T::Boss), 0);
    // With INT_MAX as lowest level None stays out of a range check at ordinary levels, as does End
    // with INT_MIN as its highest. Boss, by contrast, has no upper end.
    EXPECT_EQ(taskTypeMinLevel(T::None), INT_MAX);
    EXPECT_EQ(taskTypeMaxLevel(T::End), INT_MIN);
    EXPECT_EQ(taskTypeMaxLevel(T::Boss), INT_MAX);
    EXPECT_FALSE(taskTypeCanFilterWordHintsByLength(T::WordsExactLength));
    EXPECT_TRUE(taskTypeCanFilterWordHintsByLength(T::None));
    EXPECT_EQ(taskTypeCountForLevel(1), 2);
    EXPECT_EQ(taskTypeCountForLevel(5000), 2);
    // Levels 1 to 3 each prescribe an ordered pair, so {2, 8} would fail for level 1; level 4
    // prescribes nothing.
    EXPECT_EQ(taskTypeRequiredTypesForLevel(1), kinds({8, 2}));
    EXPECT_EQ(taskTypeRequiredTypesForLevel(2), kinds({8, 10}));
    EXPECT_EQ(taskTypeRequiredTypesForLevel(3), kinds({11, 4}));
    EXPECT_TRUE(taskTypeRequiredTypesForLevel(4).empty());
    EXPECT_EQ(taskTypeMusic(T::Boss), SoundType::musicTaskBoss);
    EXPECT_EQ(taskTypeMusic(T::Tiles), SoundType::musicGame);
    EXPECT_EQ(taskTypeMusic(static_cast<T>(-3)), SoundType::musicGame);
    EXPECT_EQ(taskTypeSoundTypeCoverHit(T::Ice), SoundType::taskIceHit);
    EXPECT_EQ(taskTypeSoundTypeCoverSpread(T::Viral), SoundType::taskViralSpread);
    EXPECT_EQ(taskTypeSoundTypeCoverHit(T::Tiles), SoundType(0));
    EXPECT_EQ(taskTypeDebugName(T::LetterCount), "taskLetterCount");
    EXPECT_EQ(taskTypeDebugName(T::MultiHit), "taskMultiHit");
    EXPECT_EQ(taskTypeDebugName(T::End), "");
}

class TaskTypeTextsTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // GameTest::SetUp has just dropped the language manager, so this file is in place before
        // the next one is built. Only two keys are written, which leaves the Tiles text missing
        // for the test below.
        writeResource("localization/en.json",
                      R"({"TASK_COLLECT_NODES_DESCRIPTION":"Collect","TASK_USE_LETTER_DESCRIPTION":"Use"})");
        engine::Device::instance().setLanguageOverride("en");
    }
    void TearDown() override {
        // The override belongs to the shared device object and would otherwise carry over into
        // later tests.
        engine::Device::instance().setLanguageOverride("");
        GameTest::TearDown();
    }
};

TEST_F(TaskTypeTextsTest, DescriptionsComeFromTheInterfaceTexts) {
    EXPECT_EQ(taskTypeDescription(T::Squid), "Collect");
    EXPECT_EQ(taskTypeDescription(T::UseLetterNode), "Use");
    EXPECT_EQ(taskTypeDescription(T::WordsExactLength), "");
    // A key missing from the texts reads as no tip.
    EXPECT_EQ(taskTypeDescription(T::Tiles), "");
}

// The smallest task the factory can hand out. It sets no task type of its own, so the factory test
// can check that the type comes from elsewhere.
class FakeTask : public game_testing::InertTask {
  public:
    FakeTask() = default;
    static BaseTask* make() { return engine::createInitialized<FakeTask>(); }
};

TEST(TaskTypeTest, TheFactoryMakesOnlyKindsWithAClass) {
    EXPECT_EQ(taskTypeCreateTask(T::None), nullptr);
    EXPECT_EQ(taskTypeCreateTask(T::End), nullptr);
    // This holds only while nothing in the test process has registered a creator for
    // WordsBeginWith.
    EXPECT_EQ(taskTypeCreateTask(T::WordsBeginWith), nullptr);

    taskTypeSetCreator(T::WordsBeginWith, &FakeTask::make);
    // End stays without a task even with a creator set, as the second call for it below checks.
    taskTypeSetCreator(T::End, &FakeTask::make);
    BaseTask* task = taskTypeCreateTask(T::WordsBeginWith);
    ASSERT_NE(task, nullptr);
    // FakeTask was never told its kind, so the kind asked of the factory has to reach the task
    // during creation.
    EXPECT_EQ(task->getTaskType(), T::WordsBeginWith);
    EXPECT_EQ(taskTypeCreateTask(T::End), nullptr);
    // Creators outlive the test; taking this one back makes WordsBeginWith answer null again, as
    // the start of the test expects, also when tests are repeated.
    taskTypeSetCreator(T::WordsBeginWith, nullptr);
    // The test never retains the task, so it goes with the pool here and the pointer must not be
    // used afterwards.
    engine::AutoreleasePool::current().drain();
}

}  // namespace
