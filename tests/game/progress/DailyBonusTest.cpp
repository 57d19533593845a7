#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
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
        DailyBonusManager::resetInstance();
    }
    void TearDown() override {
        DailyBonusManager::resetInstance();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        ProgressTest::TearDown();
    }

    // Both clocks now: the wall clock at the moment, the steady clock at the seconds since boot.
    void setClocks(int64_t wallSeconds, int64_t steadySeconds) {
        clock_->setEpochMilliseconds(wallSeconds * 1000);
        clock_->reboot(steadySeconds * 1000);
    }
    static void store(int time, int day, int steady) {
        UserDefaultsManager* values = UserDefaultsManager::getInstance();
        values->setIntValue(UserDefaultsItem::dailyBonusTime, time);
        values->setIntValue(UserDefaultsItem::dailyBonusDay, day);
        values->setIntValue(UserDefaultsItem::dailyBonusSteadyTimestamp, steady);
    }
    static DailyBonusManager* bonus() { return DailyBonusManager::getInstance(); }
};

TEST_F(DailyBonusTest, TheTwelveDaysPayGrowingCoinsAndRubies) {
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
    EXPECT_EQ(dailyBonusNodeStateFrom(2, 3), DailyBonusNodeState::taken);
    EXPECT_EQ(dailyBonusNodeStateFrom(3, 3), DailyBonusNodeState::today);
    EXPECT_EQ(dailyBonusNodeStateFrom(4, 3), DailyBonusNodeState::toCome);
}

TEST_F(DailyBonusTest, DueOncePerLocalDateWithTheNextIndexOnConsecutiveDates) {
    struct Case {
        const char* name;
        Moment taken;
        int storedDay;
        Moment now;
        // Steady seconds from the bonus to now; -1 for as long as the wall clock says.
        int64_t steadyElapsed;
        bool available;
        int day;
    };
    const int64_t keep = -1;
    const std::vector<Case> cases{
        {"later the same day", {2026, 7, 20, 9, 0}, 4, {2026, 7, 20, 22, 0}, keep, false, 4},
        {"23:30 then 00:10 is within the steady hour",
         {2026, 7, 20, 23, 30},
         4,
         {2026, 7, 21, 0, 10},
         keep,
         false,
         4},
        {"23:30 then 00:31 is the next local date",
         {2026, 7, 20, 23, 30},
         4,
         {2026, 7, 21, 0, 31},
         keep,
         true,
         5},
        {"after a reboot the steady hour does not hold",
         {2026, 7, 20, 23, 30},
         4,
         {2026, 7, 21, 0, 10},
         -5000,
         true,
         5},
        {"day 12 starts the cycle again", {2026, 7, 20, 10, 0}, 11, {2026, 7, 21, 10, 0}, keep, true, 0},
        {"two days missed", {2026, 7, 17, 10, 0}, 7, {2026, 7, 20, 10, 0}, keep, true, 0},
        {"31 December then 1 January", {2026, 12, 31, 18, 0}, 3, {2027, 1, 1, 9, 0}, keep, true, 4},
        {"31 December then 2 January", {2026, 12, 31, 18, 0}, 3, {2027, 1, 2, 9, 0}, keep, true, 0},
        {"28 then 29 February of a leap year", {2028, 2, 28, 12, 0}, 0, {2028, 2, 29, 12, 0}, keep, true, 1},
        {"the clock set back two days", {2026, 7, 20, 10, 0}, 5, {2026, 7, 18, 10, 0}, 2 * 86400, true, 0},
        {"the same date a year later", {2025, 7, 20, 10, 0}, 5, {2026, 7, 20, 10, 0}, keep, true, 0},
        {"the day before, a year earlier", {2025, 7, 19, 10, 0}, 5, {2026, 7, 20, 10, 0}, keep, true, 0},
        {"a stored index past the cycle", {2026, 7, 19, 10, 0}, 12, {2026, 7, 20, 10, 0}, keep, true, 0},
        {"a negative stored index", {2026, 7, 19, 10, 0}, -3, {2026, 7, 20, 10, 0}, keep, true, 0},
        {"an odd index taken today still reads as an index",
         {2026, 7, 20, 9, 0},
         99,
         {2026, 7, 20, 12, 0},
         keep,
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t taken = c.taken.seconds();
        const int64_t now = c.now.seconds();
        const int64_t elapsed = c.steadyElapsed == keep ? now - taken : c.steadyElapsed;
        const int takenSteady = 10000000;
        store(static_cast<int>(taken), c.storedDay, takenSteady);
        setClocks(now, takenSteady + elapsed);
        EXPECT_EQ(bonus()->isDailyBonusAvailable(), c.available);
        EXPECT_EQ(bonus()->getCurrentDay(), c.day);
    }
}

TEST_F(DailyBonusTest, AFirstStartIsDueAtDayOneEvenRightAfterBoot) {
    for (int64_t sinceBoot : {0, 40, 3599, 86400}) {
        SCOPED_TRACE(sinceBoot);
        setClocks(Moment{2026, 7, 20, 8, 0}.seconds(), sinceBoot);
        EXPECT_TRUE(bonus()->isDailyBonusAvailable());
        EXPECT_EQ(bonus()->getCurrentDay(), 0);
    }
}

TEST_F(DailyBonusTest, ATakenBonusIsStoredAndTheNextDateGoesOn) {
    const int64_t evening = Moment{2026, 7, 20, 21, 0}.seconds();
    setClocks(evening, 5000);
    ASSERT_TRUE(bonus()->isDailyBonusAvailable());
    bonus()->bonusReceived();
    UserDefaultsManager* values = UserDefaultsManager::getInstance();
    EXPECT_EQ(values->getIntValue(UserDefaultsItem::dailyBonusTime, -1), static_cast<int>(evening));
    EXPECT_EQ(values->getIntValue(UserDefaultsItem::dailyBonusDay, -1), 0);
    EXPECT_EQ(values->getIntValue(UserDefaultsItem::dailyBonusSteadyTimestamp, -1), 5000);

    relaunch();
    DailyBonusManager::resetInstance();
    passSecondsAway(2 * 3600);
    EXPECT_FALSE(bonus()->isDailyBonusAvailable()) << "23:00 of the same date";
    passSecondsAway(2 * 3600);
    EXPECT_TRUE(bonus()->isDailyBonusAvailable()) << "01:00 of the next date";
    EXPECT_EQ(bonus()->getCurrentDay(), 1);
}

}  // namespace
