#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// Where the clock reads the time. The system source is the default; tests install a ManualClockSource.
class ClockSource {
  public:
    virtual ~ClockSource() = default;
    // Milliseconds since the Unix epoch (wall clock, may jump backwards).
    virtual int64_t epochMilliseconds() const = 0;
    // Milliseconds of a monotonic clock that restarts from a small value after a reboot.
    virtual int64_t steadyMilliseconds() const = 0;
    // Milliseconds since boot of a monotonic clock that also counts the time the device slept.
    virtual int64_t bootMilliseconds() const = 0;
    // Names the current boot of the device, so that readings of the boot clock from another boot can be
    // told apart; empty when the platform does not say.
    virtual std::string bootId() const = 0;
};

class SystemClockSource : public ClockSource {
  public:
    static constexpr const char* LINUX_BOOT_ID_PATH = "/proc/sys/kernel/random/boot_id";

    explicit SystemClockSource(std::string bootIdPath = LINUX_BOOT_ID_PATH);

    int64_t epochMilliseconds() const override;
    int64_t steadyMilliseconds() const override;
    // CLOCK_BOOTTIME where the system has it, else the steady clock.
    int64_t bootMilliseconds() const override;
    // The first line of the boot-id file, trimmed; empty when it cannot be read.
    std::string bootId() const override;

  private:
    std::string bootIdPath_;
};

// A clock that only moves when told to.
class ManualClockSource : public ClockSource {
  public:
    ManualClockSource(int64_t epochMilliseconds, int64_t steadyMilliseconds);

    int64_t epochMilliseconds() const override;
    int64_t steadyMilliseconds() const override;
    int64_t bootMilliseconds() const override;
    std::string bootId() const override;

    // Moves every clock forward.
    void advanceMilliseconds(int64_t milliseconds);
    void advanceSeconds(double seconds);
    // The device sleeps: the wall and boot clocks move on, the steady clock stands still.
    void sleepSeconds(double seconds);
    // Sets the wall clock only (the user changed the date, or the network corrected it).
    void setEpochMilliseconds(int64_t milliseconds);
    // The device restarted: a new boot, whose steady and boot clocks begin again from the given value.
    void reboot(int64_t steadyMillisecondsAfterBoot = 0);

  private:
    mutable std::mutex mutex_;
    int64_t epochMilliseconds_;
    int64_t steadyMilliseconds_;
    // Starts equal to the steady clock and parts from it only by sleep.
    int64_t bootMilliseconds_;
    int boot_ = 1;
};

// Local calendar fields of a moment, as the C library's localtime gives them (month 1-12, day of year 0-365).
struct CalendarFields {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 = Sunday
    int dayOfYear = 0;
};

// The time as the game sees it. Reads are safe from any thread; the source is swapped on the main thread.
class Clock {
  public:
    static Clock& instance();

    Clock();

    // Installs a source; nullptr restores the system clock.
    void setSource(std::shared_ptr<ClockSource> source);

    int64_t wallSeconds() const;
    int64_t epochMilliseconds() const;
    int64_t steadySeconds() const;
    int64_t steadyMilliseconds() const;
    // Seconds since boot, counting sleep, and the boot they belong to.
    int64_t bootSeconds() const;
    std::string bootId() const;

    CalendarFields localCalendar() const;
    static CalendarFields localCalendar(int64_t wallSeconds);
    // strftime formatting of the local time; "" when the format gives nothing.
    std::string formatLocal(const std::string& format) const;
    static std::string formatLocal(int64_t wallSeconds, const std::string& format);

  private:
    std::shared_ptr<ClockSource> source() const;

    mutable std::mutex mutex_;
    std::shared_ptr<ClockSource> source_;
};

}  // namespace engine
