/*
 * Checks the time helpers against a manual clock, so that each expected value is exact. The
 * fixture sets the time zone to UTC and starts the clock 250 ms into the last second of 2026, from
 * where tests step into the new year. TearDown takes the manual source away again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/platform/Clock.h"
#include "game/app/TimeUtils.h"

namespace {

// 2026-12-31 23:59:59 UTC.
constexpr int64_t LAST_SECOND_OF_2026 = 1798761599;

class TimeUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // Wall time comes first and steady time second, both in milliseconds; 42'500 reads as 42
        // whole seconds.
        clock_ = std::make_shared<engine::ManualClockSource>(LAST_SECOND_OF_2026 * 1000 + 250, 42'500);
        engine::Clock::instance().setSource(clock_);
    }
    void TearDown() override { engine::Clock::instance().setSource(nullptr); }

    std::shared_ptr<engine::ManualClockSource> clock_;
};

TEST_F(TimeUtilsTest, ReadsThePlatformClock) {
    EXPECT_EQ(TimeUtils::getSystemTimestamp(), LAST_SECOND_OF_2026);
    EXPECT_EQ(TimeUtils::getSteadyTimestamp(), 42);
    EXPECT_EQ(TimeUtils::currentTimeString(), "1798761599250");
    clock_->advanceSeconds(10);
    EXPECT_EQ(TimeUtils::getSteadyTimestamp(), 52);
}

TEST_F(TimeUtilsTest, CalendarAroundMidnight) {
    EXPECT_EQ(TimeUtils::getSecondsTillMidnight(), 1);
    EXPECT_EQ(TimeUtils::getDayOfYear(), 364);
    // 750 ms complete the second and land exactly on midnight, where the answer is a full day and
    // not 0. The day of the year counts from 0, so it goes from 364 to 0.
    clock_->advanceMilliseconds(750);
    EXPECT_EQ(TimeUtils::getSecondsTillMidnight(), 86400);
    EXPECT_EQ(TimeUtils::getDayOfYear(), 0);
    clock_->advanceSeconds(3600 + 61);
    EXPECT_EQ(TimeUtils::getSecondsTillMidnight(), 86400 - 3661);
}

TEST_F(TimeUtilsTest, Formats) {
    EXPECT_EQ(TimeUtils::timestampToString(0), "1970-01-01 00:00:00");
    EXPECT_EQ(TimeUtils::timestampToString(LAST_SECOND_OF_2026), "2026-12-31 23:59:59");
    // Whole hours are dropped: 3725 s is 1 h 2 min 5 s and shows as 02:05.
    EXPECT_EQ(TimeUtils::minSecString(3725), "02:05");
    EXPECT_EQ(TimeUtils::minSecString(59), "00:59");
    EXPECT_EQ(TimeUtils::minSecString(1800), "30:00");
    EXPECT_EQ(TimeUtils::minSecString(3600), "00:00");
}

TEST(TimeUtilsFallTest, FallTimeGrowsWithTheSquareRootOfTheRows) {
    EXPECT_FLOAT_EQ(TimeUtils::calcFallTime(0), 0);
    EXPECT_NEAR(TimeUtils::calcFallTime(1), 0.2259, 1e-4);
    EXPECT_NEAR(TimeUtils::calcFallTime(9), 0.6776, 1e-4);
}

}  // namespace
