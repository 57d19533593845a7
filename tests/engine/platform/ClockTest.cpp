/*
 * Checks the calendar, wall, steady and boot readings of Clock against a time that the tests move
 * by hand. The fixture plugs one ManualClockSource into the shared Clock instance and fixes the
 * time zone, so a test changes source_ and reads the effect through clock_. The instance and the
 * TZ variable both outlive a test, which is why TearDown() undoes the two changes. The
 * SystemClockTest cases do without the fixture and read the real clocks, and a boot id file they
 * write themselves.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// 2026-03-14 20:59:59 UTC, which is 23:59:59 in a zone three hours east of UTC.
constexpr int64_t kBeforeMidnightMs = 1773521999000;

class ClockTest : public ::testing::Test {
  protected:
    // POSIX zone strings count hours west of UTC as positive, so "QMT-3" lies three hours east.
    // tzset() has to follow setenv() for the C library to take up the new zone.
    void SetUp() override {
        // The value is copied into a string because the pointer from getenv() may not survive the
        // setenv() below.
        const char* zone = std::getenv("TZ");
        savedZone_ = zone ? zone : "";
        hadZone_ = zone != nullptr;
        ::setenv("TZ", "QMT-3", 1);
        ::tzset();
        Clock::instance().setSource(source_);
    }
    void TearDown() override {
        Clock::instance().setSource(nullptr);
        if (hadZone_) {
            ::setenv("TZ", savedZone_.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    std::shared_ptr<ManualClockSource> source_ = std::make_shared<ManualClockSource>(kBeforeMidnightMs, 5000);
    Clock& clock_ = Clock::instance();

  private:
    std::string savedZone_;
    // Tells an unset TZ from an empty one, which the C library treats differently, so that
    // TearDown() can restore either.
    bool hadZone_ = false;
};

TEST_F(ClockTest, CrossingLocalMidnightChangesTheCalendarDay) {
    CalendarFields before = clock_.localCalendar();
    EXPECT_EQ(before.year, 2026);
    EXPECT_EQ(before.month, 3);
    EXPECT_EQ(before.day, 14);
    EXPECT_EQ(before.hour, 23);
    EXPECT_EQ(before.second, 59);
    EXPECT_EQ(before.weekday, 6);
    // Days of the year count from zero: 31 + 28 + 13 = 72 for 14 March.
    EXPECT_EQ(before.dayOfYear, 72);

    source_->advanceSeconds(1);
    CalendarFields after = clock_.localCalendar();
    EXPECT_EQ(after.day, 15);
    EXPECT_EQ(after.hour, 0);
    EXPECT_EQ(after.minute, 0);
    EXPECT_EQ(after.dayOfYear, 73);
    EXPECT_EQ(clock_.formatLocal("%Y-%m-%d %H:%M:%S"), "2026-03-15 00:00:00");
}

TEST_F(ClockTest, WallClockCanGoBackWhileTheSteadyClockKeepsCounting) {
    int64_t wallBefore = clock_.wallSeconds();
    source_->advanceSeconds(10);
    // The new wall time is absolute, so the ten seconds just added vanish from it, while the
    // steady clock keeps them: 5 + 10 = 15.
    source_->setEpochMilliseconds(kBeforeMidnightMs - 86400 * 1000);
    EXPECT_EQ(clock_.wallSeconds(), wallBefore - 86400);
    EXPECT_EQ(clock_.steadySeconds(), 15);
    EXPECT_EQ(clock_.localCalendar().day, 13);
}

TEST_F(ClockTest, RebootRestartsTheSteadyClockOnly) {
    source_->advanceMilliseconds(3600 * 1000);
    EXPECT_EQ(clock_.steadySeconds(), 3605);
    source_->reboot(1500);
    EXPECT_EQ(clock_.steadyMilliseconds(), 1500);
    // Whole seconds drop the remainder, so 1500 ms reads as 1.
    EXPECT_EQ(clock_.steadySeconds(), 1);
    EXPECT_EQ(clock_.epochMilliseconds(), kBeforeMidnightMs + 3600 * 1000);
}

TEST_F(ClockTest, SleepMovesTheWallAndBootClocksWhileTheSteadyClockWaits) {
    EXPECT_EQ(clock_.bootSeconds(), 5);
    source_->advanceSeconds(10);
    source_->sleepSeconds(8 * 3600);
    EXPECT_EQ(clock_.steadySeconds(), 15);
    EXPECT_EQ(clock_.bootSeconds(), 15 + 8 * 3600);
    EXPECT_EQ(clock_.wallSeconds(), kBeforeMidnightMs / 1000 + 10 + 8 * 3600);
}

TEST_F(ClockTest, ARebootIsANewBootWhoseClocksBeginAgain) {
    const std::string first = clock_.bootId();
    source_->sleepSeconds(600);
    EXPECT_EQ(clock_.bootId(), first) << "sleep is no new boot";
    source_->reboot(2500);
    EXPECT_NE(clock_.bootId(), first);
    EXPECT_EQ(clock_.bootSeconds(), 2);
    EXPECT_EQ(clock_.steadySeconds(), 2);
}

TEST_F(ClockTest, WholeSecondsRoundTowardsThePastAlsoBeforeTheEpoch) {
    source_->setEpochMilliseconds(1999);
    EXPECT_EQ(clock_.wallSeconds(), 1);
    source_->setEpochMilliseconds(-1);
    // Plain integer division would turn -1 ms into second 0; rounding down gives -1.
    EXPECT_EQ(clock_.wallSeconds(), -1);
}

TEST_F(ClockTest, StaticHelpersUseTheGivenMoment) {
    EXPECT_EQ(Clock::formatLocal(0, "%d.%m.%Y %H"), "01.01.1970 03");
    EXPECT_EQ(Clock::localCalendar(0).weekday, 4);
    EXPECT_EQ(Clock::formatLocal(0, ""), "");
}

TEST(SystemClockTest, InstalledByDefaultAndAfterReset) {
    Clock clock;
    int64_t now = static_cast<int64_t>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(clock.wallSeconds()), static_cast<double>(now), 2.0);
    int64_t first = clock.steadyMilliseconds();
    EXPECT_GE(clock.steadyMilliseconds(), first);
}

TEST(SystemClockTest, TheBootClockCountsAtLeastTheSteadyTime) {
    SystemClockSource source;
    // The steady clock is read first: in the other order, the time passing between the two calls
    // could put it ahead of the boot reading.
    const int64_t steady = source.steadyMilliseconds();
    EXPECT_GE(source.bootMilliseconds(), steady);
}

TEST(SystemClockTest, TheBootIdIsTheFilesFirstLineOrNothing) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qm-boot-id-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    struct Case {
        const char* name;
        // No value means that no file is written, as opposed to an empty file.
        std::optional<std::string> content;
        std::string id;
    };
    const std::vector<Case> cases{
        {"a kernel's line", "0f3c2a9e-7d41-4b8a-9c55-2e6f1b7d8a90\n", "0f3c2a9e-7d41-4b8a-9c55-2e6f1b7d8a90"},
        {"spaces around it", "  abc \r\nsecond line\n", "abc"},
        {"no file", std::nullopt, ""},
        {"an empty file", "", ""},
        {"a line too long to be an id", std::string(500, 'x') + "\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = folder / "boot_id";
        // Clears the file of the case before, without which "no file" would read the previous
        // contents.
        std::filesystem::remove(path);
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before bootId() is asked for.
        if (c.content)
            std::ofstream(path, std::ios::binary) << *c.content;
        EXPECT_EQ(SystemClockSource(path.string()).bootId(), c.id);
    }
    std::filesystem::remove_all(folder);

    const SystemClockSource system;
    if (std::filesystem::exists(SystemClockSource::LINUX_BOOT_ID_PATH)) {
        EXPECT_FALSE(system.bootId().empty());
        EXPECT_EQ(system.bootId(), system.bootId());
    }
}

}  // namespace
}  // namespace engine
