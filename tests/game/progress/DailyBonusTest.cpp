/*
 * Checks when the daily bonus falls due, which of its twelve days it pays and what is stored when
 * it is taken. Two clocks decide: the wall clock gives the local date, and the boot clock keeps a
 * second bonus away for an hour within the same boot. The tests move these clocks separately,
 * either writing a record straight into the user defaults or letting the manager store one through
 * bonusReceived. They ask for availability first and then for the day index, which runs from 0 to
 * 11 and goes back to 0 after the last day or a missed date.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "game/app/UserDefaultsManager.h"
#include "game/progress/DailyBonusManager.h"
#include "tests/game/progress/ProgressTest.h"

namespace {

// Local times of a zone three hours east of UTC, so that a local date and a UTC date differ late in the
// evening.
constexpr const char* kZone = "QMT-3";

// Reads the fields as local time in the zone set by the fixture, so it must be called after SetUp.
// The C fields count years from 1900 and months from 0, so July 2026 becomes 126 and 6; tm_isdst
// of -1 leaves daylight saving to the library.
int64_t localSeconds(int year, int month, int day, int hour, int minute) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&fields));
}

struct Moment {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int64_t seconds() const { return localSeconds(year, month, day, hour, minute); }
};

class DailyBonusTest : public progress_testing::ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        ::setenv("TZ", kZone, 1);
        ::tzset();
        // Drops a manager left from before the zone was changed, so the test starts with a new
        // one.
        DailyBonusManager::resetInstance();
    }
    void TearDown() override {
        DailyBonusManager::resetInstance();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        ProgressTest::TearDown();
    }

    // The wall clock at the moment; the boot clock stays where it is.
    void setWallClock(int64_t wallSeconds) { clock_->setEpochMilliseconds(wallSeconds * 1000); }
    // Narrowed to int because the record keeps its boot stamp as an int.
    int bootSeconds() const { return static_cast<int>(engine::Clock::instance().bootSeconds()); }
    // A reboot of the manual clock gives another id, so read this after the reboot a test wants to
    // compare with.
    std::string thisBoot() const { return engine::Clock::instance().bootId(); }
    // Writes the four values of a record directly, which lets a test set up indexes and boot ids
    // that bonusReceived would not produce.
    static void store(int time, int day, int bootStamp, const std::string& bootId) {
        UserDefaultsManager* values = UserDefaultsManager::getInstance();
        values->setIntValue(UserDefaultsItem::dailyBonusTime, time);
        values->setIntValue(UserDefaultsItem::dailyBonusDay, day);
        values->setIntValue(UserDefaultsItem::dailyBonusSteadyTimestamp, bootStamp);
        values->setStringValue(UserDefaultsItem::dailyBonusBootId, bootId);
    }
    static DailyBonusRecord stored() { return DailyBonusManager::readRecord(); }
    static DailyBonusManager* bonus() { return DailyBonusManager::getInstance(); }
};

TEST_F(DailyBonusTest, TheTwelveDaysPayGrowingCoinsAndRubies) {
    // Each third day pays rubies, rising by 5 from 5 to 20; the eight days between pay coins,
    // rising by 500 from 500 to 4000.
    const std::vector<std::pair<DailyBonusType, int>> expected{
        {DailyBonusType::coins, 500},  {DailyBonusType::coins, 1000}, {DailyBonusType::rubies, 5},
        {DailyBonusType::coins, 1500}, {DailyBonusType::coins, 2000}, {DailyBonusType::rubies, 10},
        {DailyBonusType::coins, 2500}, {DailyBonusType::coins, 3000}, {DailyBonusType::rubies, 15},
        {DailyBonusType::coins, 3500}, {DailyBonusType::coins, 4000}, {DailyBonusType::rubies, 20},
    };
    const std::vector<DailyBonusData> days = bonus()->getBonusesData(DailyBonusManager::DAY_COUNT);
    ASSERT_EQ(days.size(), expected.size());
    for (size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(days[i].type, expected[i].first);
        EXPECT_EQ(days[i].amount, expected[i].second);
    }
    EXPECT_EQ(dailyBonusTypeMoneyType(DailyBonusType::rubies), MoneyType::ruby);
    EXPECT_EQ(dailyBonusTypeTextureName(DailyBonusType::coins), TextureName::moneyCoins);
    // The first argument is the day shown and the second the current day: below it is taken, equal
    // is today, above is still to come.
    EXPECT_EQ(dailyBonusNodeStateFrom(2, 3), DailyBonusNodeState::taken);
    EXPECT_EQ(dailyBonusNodeStateFrom(3, 3), DailyBonusNodeState::today);
    EXPECT_EQ(dailyBonusNodeStateFrom(4, 3), DailyBonusNodeState::toCome);
}

// The manager is not reset between the cases, so it has to read the stored record anew on each
// check. A bonus is due when the local date differs from the stored one, unless less than an hour
// has passed in the same boot. The index goes up by one only if the stored date is the day before;
// otherwise it restarts at 0.
TEST_F(DailyBonusTest, DueOncePerLocalDateWithTheNextIndexOnConsecutiveDates) {
    enum class Boot { same, another, none };
    struct Case {
        const char* name;
        Moment taken;
        // Zero-based, so 11 is the twelfth day; some cases store values outside 0 to 11 on
        // purpose.
        int storedDay;
        Moment now;
        // Boot-clock seconds from the bonus to now; -1 for as long as the wall clock says.
        int64_t bootElapsed;
        Boot boot;
        bool available;
        // The expected index: that of the bonus now due, or of the one already taken when none is
        // due.
        int day;
    };
    // Real elapsed times in the table are not negative, so -1 is free to mean "take the wall clock
    // difference".
    const int64_t keep = -1;
    // The night cases also tell local dates from UTC ones: 23:30 and 00:31 here are 20:30 and
    // 21:31 UTC, the same UTC date, yet the bonus is due. With 00:10 only 2400 of the 3600 seconds
    // have passed, so the same boot refuses it.
    const std::vector<Case> cases{
        {"later the same day", {2026, 7, 20, 9, 0}, 4, {2026, 7, 20, 22, 0}, keep, Boot::same, false, 4},
        {"23:30 then 00:10 is within the hour",
         {2026, 7, 20, 23, 30},
         4,
         {2026, 7, 21, 0, 10},
         keep,
         Boot::same,
         false,
         4},
        {"23:30 then 00:31 is the next local date",
         {2026, 7, 20, 23, 30},
         4,
         {2026, 7, 21, 0, 31},
         keep,
         Boot::same,
         true,
         5},
        {"in another boot the hour does not hold",
         {2026, 7, 20, 23, 30},
         4,
         {2026, 7, 21, 0, 10},
         keep,
         Boot::another,
         true,
         5},
        {"a record without its boot is decided by the dates",
         {2026, 7, 20, 23, 30},
         4,
         {2026, 7, 21, 0, 10},
         keep,
         Boot::none,
         true,
         5},
        {"without its boot, still once a date",
         {2026, 7, 21, 0, 5},
         4,
         {2026, 7, 21, 0, 10},
         keep,
         Boot::none,
         false,
         4},
        {"day 12 starts the cycle again",
         {2026, 7, 20, 10, 0},
         11,
         {2026, 7, 21, 10, 0},
         keep,
         Boot::same,
         true,
         0},
        {"two days missed", {2026, 7, 17, 10, 0}, 7, {2026, 7, 20, 10, 0}, keep, Boot::same, true, 0},
        {"31 December then 1 January",
         {2026, 12, 31, 18, 0},
         3,
         {2027, 1, 1, 9, 0},
         keep,
         Boot::same,
         true,
         4},
        {"31 December then 2 January",
         {2026, 12, 31, 18, 0},
         3,
         {2027, 1, 2, 9, 0},
         keep,
         Boot::same,
         true,
         0},
        {"28 then 29 February of a leap year",
         {2028, 2, 28, 12, 0},
         0,
         {2028, 2, 29, 12, 0},
         keep,
         Boot::same,
         true,
         1},
        {"the clock set back two days",
         {2026, 7, 20, 10, 0},
         5,
         {2026, 7, 18, 10, 0},
         2 * 86400,
         Boot::same,
         true,
         0},
        {"the same date a year later",
         {2025, 7, 20, 10, 0},
         5,
         {2026, 7, 20, 10, 0},
         keep,
         Boot::same,
         true,
         0},
        {"the day before, a year earlier",
         {2025, 7, 19, 10, 0},
         5,
         {2026, 7, 20, 10, 0},
         keep,
         Boot::same,
         true,
         0},
        {"a stored index past the cycle",
         {2026, 7, 19, 10, 0},
         12,
         {2026, 7, 20, 10, 0},
         keep,
         Boot::same,
         true,
         0},
        {"a negative stored index",
         {2026, 7, 19, 10, 0},
         -3,
         {2026, 7, 20, 10, 0},
         keep,
         Boot::same,
         true,
         0},
        {"an odd index taken today still reads as an index",
         {2026, 7, 20, 9, 0},
         99,
         {2026, 7, 20, 12, 0},
         keep,
         Boot::same,
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t taken = c.taken.seconds();
        const int64_t now = c.now.seconds();
        // The case with the clock set back gives its own value, because now - taken would be
        // -172800 while the boot clock has really gone on for two days.
        const int64_t elapsed = c.bootElapsed == keep ? now - taken : c.bootElapsed;
        const std::string boot = c.boot == Boot::same ? thisBoot() : c.boot == Boot::another ? "earlier" : "";
        // The boot clock is not moved; the stamp is placed the elapsed time before it instead,
        // which looks the same to the manager.
        store(static_cast<int>(taken), c.storedDay, static_cast<int>(bootSeconds() - elapsed), boot);
        setWallClock(now);
        EXPECT_EQ(bonus()->isDailyBonusAvailable(), c.available);
        EXPECT_EQ(bonus()->getCurrentDay(), c.day);
    }
}

TEST_F(DailyBonusTest, AFirstStartIsDueAtDayOneEvenRightAfterBoot) {
    // With no bonus taken there is no hour to wait for, so even an uptime of 0 s or 3599 s, both
    // under an hour, must not delay the first one.
    for (int64_t sinceBoot : {0, 40, 3599, 86400}) {
        SCOPED_TRACE(sinceBoot);
        clock_->reboot(sinceBoot * 1000);
        setWallClock(Moment{2026, 7, 20, 8, 0}.seconds());
        EXPECT_TRUE(bonus()->isDailyBonusAvailable());
        EXPECT_EQ(bonus()->getCurrentDay(), 0);
    }
}

TEST_F(DailyBonusTest, ATakenBonusIsStoredWithItsBootAndTheNextDateGoesOn) {
    const int64_t evening = Moment{2026, 7, 20, 21, 0}.seconds();
    // Sets an uptime of 5000 s, the value expected as the boot stamp below. The argument is in
    // milliseconds.
    clock_->reboot(5000 * 1000);
    setWallClock(evening);
    ASSERT_TRUE(bonus()->isDailyBonusAvailable());
    bonus()->bonusReceived();
    EXPECT_EQ(stored().time, static_cast<int>(evening));
    EXPECT_EQ(stored().day, 0);
    EXPECT_EQ(stored().bootTimestamp, 5000);
    EXPECT_EQ(stored().bootId, thisBoot());

    relaunch();
    DailyBonusManager::resetInstance();
    // 21:00 to 23:00 is past the hour but on the same date. Two more hours reach 01:00, which is
    // still 20 July in UTC, so only the local date makes the bonus due.
    passSecondsAway(2 * 3600);
    EXPECT_FALSE(bonus()->isDailyBonusAvailable()) << "23:00 of the same date";
    passSecondsAway(2 * 3600);
    EXPECT_TRUE(bonus()->isDailyBonusAvailable()) << "01:00 of the next date";
    EXPECT_EQ(bonus()->getCurrentDay(), 1);
}

// The alert offers the bonus at 23:59 and the player confirms it two minutes later, after midnight.
TEST_F(DailyBonusTest, ABonusConfirmedAfterMidnightIsTheBonusOfTheDayItWasOffered) {
    const int64_t offered = Moment{2026, 7, 20, 23, 59}.seconds();
    setWallClock(offered);
    ASSERT_TRUE(bonus()->isDailyBonusAvailable());
    ASSERT_EQ(bonus()->getCurrentDay(), 0);
    clock_->advanceSeconds(2 * 60);
    bonus()->bonusReceived();
    // The time kept is that of the check that offered the bonus, not of the confirmation at 00:01.
    // Stored as 00:01, it would use up 21 July and leave no bonus for the rest of that date.
    EXPECT_EQ(stored().time, static_cast<int>(offered));
    EXPECT_EQ(stored().day, 0);

    clock_->advanceSeconds(30 * 60);
    EXPECT_FALSE(bonus()->isDailyBonusAvailable()) << "00:31, within the hour of the last bonus";
    // 62 minutes after the offer the hour is over, and the stored date is the day before, so the
    // index moves from 0 to 1.
    clock_->advanceSeconds(30 * 60);
    EXPECT_TRUE(bonus()->isDailyBonusAvailable()) << "01:01, the new date's bonus is due";
    EXPECT_EQ(bonus()->getCurrentDay(), 1);
}

// The hour after a bonus is counted by a clock that goes on while the device sleeps and holds only within
// the boot of that bonus, so neither a night's sleep nor a restart refuses the next day's bonus; turning
// the wall clock forward still does not give a second bonus within the hour.
TEST_F(DailyBonusTest, TheHourAfterABonusCountsSleepAndHoldsWithinItsBoot) {
    const int64_t evening = Moment{2026, 7, 20, 21, 0}.seconds();
    const int64_t nextMorning = Moment{2026, 7, 21, 8, 0}.seconds();
    struct Case {
        const char* name;
        // Moves the clocks from the evening bonus to the moment of the check. The lambdas hold
        // references to the two local times above, so they must not outlive this test.
        std::function<void(engine::ManualClockSource&)> until;
        bool available;
    };
    // After the restart the uptime is 5100 s against a stamp of 5000, which would look like 100 s
    // if the boot ids were not compared. The last two cases mark the limit: 600 s are refused,
    // exactly 3600 s are enough.
    const std::vector<Case> cases{
        {"asleep overnight",
         [&](engine::ManualClockSource& clock) {
             clock.sleepSeconds(static_cast<double>(nextMorning - evening));
         },
         true},
        {"restarted, up for longer than the bonus's uptime",
         [&](engine::ManualClockSource& clock) {
             clock.reboot((5000 + 100) * 1000);
             clock.setEpochMilliseconds(nextMorning * 1000);
         },
         true},
        {"the wall clock turned to the next day ten minutes later",
         [&](engine::ManualClockSource& clock) {
             clock.advanceSeconds(10 * 60);
             clock.setEpochMilliseconds(nextMorning * 1000);
         },
         false},
        {"the wall clock turned to the next day an hour later",
         [&](engine::ManualClockSource& clock) {
             clock.advanceSeconds(60 * 60);
             clock.setEpochMilliseconds(nextMorning * 1000);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyBonusManager::resetInstance();
        // A time of -1 reads as no bonus taken, which makes the bonus due again although the other
        // values of the previous case are still stored.
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::dailyBonusTime, -1);
        // Each case starts from the same uptime, since the previous one has moved or restarted the
        // clock.
        clock_->reboot(5000 * 1000);
        setWallClock(evening);
        ASSERT_TRUE(bonus()->isDailyBonusAvailable());
        bonus()->bonusReceived();
        c.until(*clock_);
        EXPECT_EQ(bonus()->isDailyBonusAvailable(), c.available);
        // When refused, the index stays at the 0 just taken; when due, the next date brings 1.
        EXPECT_EQ(bonus()->getCurrentDay(), c.available ? 1 : 0);
    }
}

}  // namespace
