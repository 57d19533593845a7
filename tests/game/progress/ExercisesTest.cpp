/*
 * Checks the exercise level, which runs from 0 to 5, falls by one for an hour without training and
 * rises with six touches. Level and time are kept as a small JSON record in the user defaults, and
 * the time comes from the steady clock. The manager reads that record when it is created, so a
 * test stores its starting values before the first call of exercises() or after a reset. Reaching
 * a lower level can queue a reminder phrase under the manager's own address, and a rise withdraws
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Bytes.h"
#include "game/app/UserDefaultsManager.h"
#include "game/home/CharacterPhraseQueue.h"
#include "game/progress/ExercisesData.h"
#include "game/progress/ExercisesManager.h"
#include "tests/game/progress/ProgressTest.h"

namespace {

// The steady clock of the test fixture starts at 1000 s.
constexpr int START = 1000;

class ExercisesTest : public progress_testing::ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        ExercisesManager::resetInstance();
    }
    void TearDown() override {
        ExercisesManager::resetInstance();
        ProgressTest::TearDown();
    }

    static ExercisesManager* exercises() { return ExercisesManager::getInstance(); }

    // Returns the raw stored text, so the tests check the exact format that later runs have to
    // read. No record gives an empty string.
    static std::string stored() {
        return engine::stringFromBytes(
            UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::exercisesData, {}));
    }
    // Writes past the manager, which lets a test prepare values that the manager itself would keep
    // within its range.
    static void store(int time, int level) {
        UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::exercisesData,
                                                         ExercisesData(time, level).getData());
    }
    // Builds the expected text by hand with time before level, because the comparison is made on
    // characters and not on parsed values.
    static std::string record(int time, int level) {
        return "{\"time\":" + std::to_string(time) + ",\"level\":" + std::to_string(level) + "}";
    }
    static bool reminderQueued() { return CharacterPhraseQueue::phrases().count(exercises()) > 0; }

    // One update is one touch, and six of them make a rise.
    static void touch(int times) {
        for (int i = 0; i < times; ++i)
            exercises()->update();
    }
};

TEST_F(ExercisesTest, AFirstRunStartsAtTheTopAndStoresIt) {
    // Reading the level creates the manager, and that alone is enough to write the first record.
    EXPECT_EQ(exercises()->getLevel(), 5);
    EXPECT_TRUE(exercises()->isMaxLevel());
    EXPECT_EQ(stored(), record(START, 5));
}

TEST_F(ExercisesTest, TheRecordReadsOnlyAJsonObject) {
    struct Case {
        const char* bytes;
        bool empty;
        int time;
        int level;
    };
    // Text that is not a JSON object leaves the record empty, even where it is valid JSON such as
    // [5,3] or 12. An empty object counts as a record with zeros. A member of the wrong kind, such
    // as "5" or 2.5, reads as 0 without spoiling the other one. Values out of range, such as level
    // 9, pass unchanged, because limiting them is left to the manager.
    const std::vector<Case> cases{
        {"", true, 0, 0},
        {"{\"time\":5,", true, 0, 0},
        {"[5,3]", true, 0, 0},
        {"12", true, 0, 0},
        {"{}", false, 0, 0},
        {"{\"time\":\"5\",\"level\":3}", false, 0, 3},
        {"{\"level\":2.5,\"time\":77}", false, 77, 0},
        {"{\"time\":-20,\"level\":9}", false, -20, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        ExercisesData data;
        data.setData(engine::bytesFromString(c.bytes));
        EXPECT_EQ(data.isEmpty(), c.empty);
        EXPECT_EQ(data.getTime(), c.time);
        EXPECT_EQ(data.getLevel(), c.level);
    }
    EXPECT_EQ(engine::stringFromBytes(ExercisesData(123, 4).getData()), "{\"time\":123,\"level\":4}");

    UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::exercisesData,
                                                     engine::bytesFromString("[1]"));
    EXPECT_EQ(exercises()->getLevel(), 5) << "an unreadable record counts as a first run";
    EXPECT_EQ(stored(), record(START, 5));
}

TEST_F(ExercisesTest, TimeAwayLowersALevelPerFullHourAndCarriesTheRest) {
    store(START, 4);
    // 7300 seconds are two full hours and 100 seconds, so level 4 becomes 2.
    passSecondsAway(7300);
    EXPECT_EQ(exercises()->getLevel(), 2);
    EXPECT_EQ(stored(), record(START + 7300, 2));
    EXPECT_TRUE(reminderQueued());
    // The 100 seconds left over still count: with 3500 more the hour is exactly full and the level
    // holds, and one further second lowers it.
    runSeconds(3500);
    EXPECT_EQ(exercises()->getLevel(), 2);
    runSeconds(1);
    EXPECT_EQ(exercises()->getLevel(), 1);

    // A return from the background charges the time away the same way.
    exercises()->applicationDidEnterBackground();
    passSecondsAway(3600);
    exercises()->applicationWillEnterForeground();
    EXPECT_EQ(exercises()->getLevel(), 0);
}

TEST_F(ExercisesTest, TheSixthTouchRaisesTheLevelAndRestartsTheHour) {
    store(START, 2);
    std::vector<int> told;
    exercises()->setLevelCallback(&told, [&](int level) { told.push_back(level); });
    runSeconds(3000);
    touch(5);
    EXPECT_EQ(exercises()->getLevel(), 2);
    touch(1);
    EXPECT_EQ(exercises()->getLevel(), 3);
    EXPECT_EQ(told, std::vector<int>{3});
    EXPECT_EQ(stored(), record(START + 3000, 3));
    // The rise restarted the hour. Had the 3000 seconds from before it still counted, the level
    // would have dropped after 601 more.
    runSeconds(3600);
    EXPECT_EQ(exercises()->getLevel(), 3);
    runSeconds(1);
    EXPECT_EQ(exercises()->getLevel(), 2);
    // A refresh reports the current level even when nothing has changed, which is why 2 appears
    // twice.
    exercises()->refresh();
    EXPECT_EQ(told, (std::vector<int>{3, 2, 2}));

    // A callback that hands over to another while it runs: the next change reaches the new one.
    std::vector<int> toldNext;
    exercises()->setLevelCallback(&told, [&](int level) {
        told.push_back(level);
        exercises()->setLevelCallback(&toldNext, [&](int next) { toldNext.push_back(next); });
    });
    // This refresh still reaches the old callback with 2, and that call installs the new one. The
    // rise to 3 below must then go to the new callback alone.
    exercises()->refresh();
    touch(6);
    EXPECT_EQ(told.back(), 2);
    EXPECT_EQ(toldNext, std::vector<int>{3});
}

TEST_F(ExercisesTest, TheTick3601LowersTheLevelQueuesTheReminderAndARiseWithdrawsIt) {
    store(START, 1);
    // The bare call creates the manager, so that it exists while the seconds run.
    exercises();
    runSeconds(3600);
    EXPECT_EQ(exercises()->getLevel(), 1);
    EXPECT_FALSE(reminderQueued());
    runSeconds(1);
    EXPECT_EQ(exercises()->getLevel(), 0);
    ASSERT_TRUE(reminderQueued());
    EXPECT_EQ(CharacterPhraseQueue::phrases().at(exercises()),
              (CharacterPhrase{"HOME_CHARACTER_SAY_NEED_EXERCISES", "Train me!"}));
    EXPECT_EQ(stored(), record(START + 3601, 0));

    // Two more hours at level 0 neither lower the level nor move the stored time.
    runSeconds(7200);
    EXPECT_EQ(stored(), record(START + 3601, 0)) << "the decay rests at level 0";
    touch(6);
    EXPECT_EQ(exercises()->getLevel(), 1);
    EXPECT_FALSE(reminderQueued());
}

TEST_F(ExercisesTest, ARecordFromBeforeARebootCountsAsNoTimePassed) {
    // The stored time lies far ahead of a clock that restarts at 0, so the difference is negative.
    // It counts as no time, and the record is written again with time 0, from which the next hour
    // runs.
    store(START + 50000, 3);
    clock_->reboot(0);
    EXPECT_EQ(exercises()->getLevel(), 3);
    EXPECT_EQ(stored(), record(0, 3));
    runSeconds(3600);
    EXPECT_EQ(exercises()->getLevel(), 3);
    runSeconds(1);
    EXPECT_EQ(exercises()->getLevel(), 2);
    exercises()->applicationWillEnterForeground();
    EXPECT_EQ(exercises()->getLevel(), 2);
}

TEST_F(ExercisesTest, AStoredLevelBeyondTheLevelsReadsAsTheNearest) {
    struct Case {
        int stored;
        int level;
    };
    for (const Case& c : {Case{6, 5}, Case{9, 5}, Case{2147483647, 5}, Case{-1, 0}, Case{-2147483647, 0}}) {
        SCOPED_TRACE(c.stored);
        // The manager has to go before the new value is stored, since it reads the record when it
        // is created.
        ExercisesManager::resetInstance();
        store(START, c.stored);
        std::vector<int> told;
        exercises()->setLevelCallback(&told, [&](int level) { told.push_back(level); });
        exercises()->refresh();
        EXPECT_EQ(exercises()->getLevel(), c.level);
        EXPECT_EQ(exercises()->isMaxLevel(), c.level == 5);
        EXPECT_EQ(told, std::vector<int>{c.level}) << "the bar is told a level that exists";
        touch(6);
        EXPECT_FALSE(reminderQueued()) << "a rise is no drop";
        // The callback refers to a local vector that ends with this round, so it is withdrawn
        // before the vector is gone.
        exercises()->setLevelCallback(&told, nullptr);
    }
}

TEST_F(ExercisesTest, StoredValuesOfAnySizeAreSafe) {
    // The elapsed time is 1000 + 2147483647 = 2147484647 seconds, more than a 32-bit int can hold.
    // The level is first limited to 5, and the many hours then bring it down to 0.
    store(-2147483647, 2147483647);
    EXPECT_EQ(exercises()->getLevel(), 0) << "the top level, less the hours away";
    ExercisesManager::resetInstance();
    store(START, -2147483647);
    // The stored level and the change are both near the lower end of int, and their plain sum
    // would leave its range.
    exercises()->changeLevel(-2147483647);
    EXPECT_EQ(exercises()->getLevel(), 0);
}

}  // namespace
