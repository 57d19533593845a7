/*
 * Checks how lives are lost, refilled over time and reported to listeners. The count stays between
 * 0 and 5, and one life returns for each period of 1800 seconds, shortened by a worn set with a
 * recovery bonus. The count and the start of the running period are kept in the user defaults, the
 * start as wall time, so time spent away can be caught up after a return. A refill moves the start
 * on by one period instead of setting it to the current time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/EquipmentManager.h"
#include "game/progress/LivesManager.h"
#include "tests/game/progress/ProgressTest.h"

namespace {

using progress_testing::NOON_OF_DAY_200;

// Both kinds of event go into one list, "t" with the seconds left and "c" with the count, so a
// test can also check their order.
class Recorder : public LivesManagerListener {
  public:
    void timeChanged(int seconds) override { heard.push_back("t" + std::to_string(seconds)); }
    void livesCountChanged(int count) override { heard.push_back("c" + std::to_string(count)); }

    std::vector<std::string> heard;
};

class LivesTest : public progress_testing::ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        resetManagers();
    }
    void TearDown() override {
        resetManagers();
        ProgressTest::TearDown();
    }

    // The equipment manager is reset as well, because worn items change the recovery period.
    static void resetManagers() {
        LivesManager::resetInstance();
        EquipmentManager::resetInstance();
        UserInfoManager::resetInstance();
    }

    static LivesManager* lives() { return LivesManager::getInstance(); }
    // The fallback of -99 is a value no test here stores, so it shows that the key was never
    // written.
    static int stored(UserDefaultsItem item) {
        return UserDefaultsManager::getInstance()->getIntValue(item, -99);
    }
    static void store(UserDefaultsItem item, int value) {
        UserDefaultsManager::getInstance()->setIntValue(item, value);
    }

    // Listening starts when this is called, so lives lost earlier in a test are not recorded. The
    // recorder belongs to the fixture and is still alive when TearDown drops the manager that
    // points to it.
    Recorder& listen() {
        lives()->addListener(&recorder_);
        return recorder_;
    }

    Recorder recorder_;
};

TEST_F(LivesTest, ALossFromFullStartsAPeriodThatRefillsTheLifeAfter1800Ticks) {
    Recorder& recorder = listen();
    runSeconds(10);
    EXPECT_TRUE(recorder.heard.empty()) << "a full count rests";
    EXPECT_EQ(stored(UserDefaultsItem::livesChangeTime), -99);

    lives()->loseLife();
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"c4"});
    EXPECT_EQ(stored(UserDefaultsItem::livesCount), 4);
    // The period starts at the moment of the loss, ten seconds into the test, not when the manager
    // was made.
    EXPECT_EQ(stored(UserDefaultsItem::livesChangeTime), NOON_OF_DAY_200 + 10);
    EXPECT_EQ(lives()->getTime(), 1800);

    recorder.heard.clear();
    runSeconds(1800);
    // 1800 time events, counting down from 1799 to 0, and one count event at the end.
    ASSERT_EQ(recorder.heard.size(), 1801u);
    EXPECT_EQ(recorder.heard.front(), "t1799");
    EXPECT_EQ(recorder.heard[1799], "t0");
    EXPECT_EQ(recorder.heard.back(), "c5");
    EXPECT_EQ(lives()->getLivesCount(), 5);
    EXPECT_EQ(stored(UserDefaultsItem::livesCount), 5);
    recorder.heard.clear();
    runSeconds(5);
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(LivesTest, TheLivesRecoveryBonusShortensThePeriod) {
    EquipmentManager* equipment = EquipmentManager::getInstance();
    for (EquipmentItem item : equipmentSetItems(EquipmentSet::PIRATE))
        equipment->equip(item);
    // The pirate set shortens the period by a twentieth: 1800 - 90 = 1710.
    EXPECT_EQ(lives()->getCurrentLivesRecoveryDelay(), 1710);
    lives()->loseLife();
    EXPECT_EQ(lives()->getTime(), 1710);
    runSeconds(1709);
    EXPECT_EQ(lives()->getLivesCount(), 4);
    runSeconds(1);
    EXPECT_EQ(lives()->getLivesCount(), 5);

    // One missing item ends the set bonus, and the delay is back at 1800 without a new manager.
    equipment->takeOff(EquipmentItem::PIRATE_HAT);
    EXPECT_EQ(lives()->getCurrentLivesRecoveryDelay(), 1800) << "read afresh at every use";
}

TEST_F(LivesTest, OnlyTheLossFromFullStartsThePeriod) {
    lives()->loseLife();
    runSeconds(100);
    // The second loss comes 100 seconds into the running period and must not restart it, so 1700
    // seconds remain.
    lives()->loseLife();
    EXPECT_EQ(lives()->getLivesCount(), 3);
    EXPECT_EQ(lives()->getTime(), 1700);
    runSeconds(1700);
    EXPECT_EQ(lives()->getLivesCount(), 4);
    // The start moved by exactly one period, from which the next life takes a further 1800
    // seconds.
    EXPECT_EQ(stored(UserDefaultsItem::livesChangeTime), NOON_OF_DAY_200 + 1800);
    runSeconds(1799);
    EXPECT_EQ(lives()->getLivesCount(), 4);
    runSeconds(1);
    EXPECT_EQ(lives()->getLivesCount(), 5);
}

TEST_F(LivesTest, ThreeHoursInTheBackgroundAreCaughtUpOneLifePerTick) {
    for (int i = 0; i < 5; ++i)
        lives()->loseLife();
    Recorder& recorder = listen();
    lives()->applicationDidEnterBackground();
    // Three hours are six periods, more than the five lives need.
    passSecondsAway(3 * 3600);
    lives()->applicationWillEnterForeground();
    EXPECT_TRUE(recorder.heard.empty()) << "the reload left the count at 0";
    EXPECT_EQ(lives()->getTime(), 0);

    for (int count = 1; count <= 5; ++count) {
        // A tick returns one life and moves the start on by 1800, so after the fifth it stands at
        // 9000. The sixth tick finds a full count and changes nothing, although a period is left
        // over.
        runSeconds(1);
        EXPECT_EQ(lives()->getLivesCount(), count);
        EXPECT_EQ(stored(UserDefaultsItem::livesChangeTime), NOON_OF_DAY_200 + 1800 * count);
    }
    runSeconds(1);
    EXPECT_EQ(lives()->getLivesCount(), 5);
    EXPECT_EQ(stored(UserDefaultsItem::livesChangeTime), NOON_OF_DAY_200 + 1800 * 5);
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"t0", "c1", "t0", "c2", "t0", "c3", "t0", "c4", "t0", "c5"}));
}

TEST_F(LivesTest, AForegroundReloadReportsAChangedCountOnce) {
    lives()->loseLife();
    lives()->loseLife();
    Recorder& recorder = listen();
    lives()->applicationWillEnterForeground();
    EXPECT_TRUE(recorder.heard.empty());

    // Changes the stored count behind the manager, so the reload finds 1 where the manager holds 3
    // and has something to report.
    store(UserDefaultsItem::livesCount, 1);
    lives()->applicationWillEnterForeground();
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"c1"});
    EXPECT_EQ(lives()->getLivesCount(), 1);
}

TEST_F(LivesTest, CountsStayBetweenZeroAndFive) {
    lives()->loseLife();
    // 4 + 3 would be 7, but the count stops at 5.
    lives()->addLives(3);
    EXPECT_EQ(lives()->getLivesCount(), 5);
    for (int i = 0; i < 5; ++i)
        lives()->loseLife();
    EXPECT_FALSE(lives()->canPlay());

    Recorder& recorder = listen();
    // A loss at zero still tells the listeners, with an unchanged count of 0.
    lives()->loseLife();
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"c0"});
    EXPECT_EQ(stored(UserDefaultsItem::livesCount), 0);
    lives()->fillLives();
    EXPECT_EQ(recorder.heard.back(), "c5");
    EXPECT_EQ(stored(UserDefaultsItem::livesCount), 5);
    // Adding this to 5 directly would overflow an int.
    lives()->addLives(2147483647);
    EXPECT_EQ(lives()->getLivesCount(), 5);

    LivesManager::resetInstance();
    store(UserDefaultsItem::livesCount, 40);
    EXPECT_EQ(lives()->getLivesCount(), 5) << "a stored count out of range is taken back into it";
}

TEST_F(LivesTest, AStartStoredInTheFutureBeginsAgainNow) {
    store(UserDefaultsItem::livesCount, 3);
    // The start is a day ahead, so the wait would otherwise last a day longer than a period.
    // Reading the time resets the start to now and stores it.
    store(UserDefaultsItem::livesChangeTime, NOON_OF_DAY_200 + 86400);
    EXPECT_EQ(lives()->getTime(), 1800);
    EXPECT_EQ(stored(UserDefaultsItem::livesChangeTime), NOON_OF_DAY_200);
    runSeconds(1800);
    EXPECT_EQ(lives()->getLivesCount(), 4);
    // After the refill the start equals the current time, so the reload finds a whole period
    // ahead.
    lives()->applicationWillEnterForeground();
    EXPECT_EQ(lives()->getTime(), 1800) << "the period moved on from now, not from the future";
}

TEST_F(LivesTest, WithoutAStoredStartLivesComeBackOnePerTick) {
    // A count below five without a start is treated as a period already over: the remaining time
    // is 0, and the ticks refill one life each until five.
    store(UserDefaultsItem::livesCount, 2);
    EXPECT_EQ(lives()->getTime(), 0);
    runSeconds(2);
    EXPECT_EQ(lives()->getLivesCount(), 4);
    runSeconds(1);
    EXPECT_EQ(lives()->getLivesCount(), 5);
}

// Changes the listener list from inside a notification. It records the event first, then removes
// itself and the listener set in other, which it does not own.
class RemovingListener : public Recorder {
  public:
    void livesCountChanged(int count) override {
        Recorder::livesCountChanged(count);
        LivesManager::getInstance()->removeListener(this);
        LivesManager::getInstance()->removeListener(other);
    }
    LivesManagerListener* other = nullptr;
};

TEST_F(LivesTest, AListenerMayRemoveItselfAndOthersWhileBeingTold) {
    RemovingListener first;
    Recorder second;
    Recorder third;
    first.other = &second;
    lives()->addListener(&first);
    lives()->addListener(&second);
    lives()->addListener(&third);
    // Listeners are told in the order they were added. The first removes the second before its
    // turn, so the second hears nothing, and the third must still be reached.
    lives()->loseLife();
    EXPECT_EQ(first.heard, std::vector<std::string>{"c4"});
    EXPECT_TRUE(second.heard.empty());
    EXPECT_EQ(third.heard, std::vector<std::string>{"c4"});
    runSeconds(1);
    EXPECT_TRUE(first.heard.size() == 1 && second.heard.empty());
    EXPECT_EQ(third.heard.back(), "t1799");
    // The third listener is a local object and would be gone before TearDown resets the manager,
    // so it is removed here. The other two have already been removed.
    lives()->removeListener(&third);
}

}  // namespace
