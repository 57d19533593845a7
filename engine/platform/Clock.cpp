/*
 * Supplies wall, steady and boot time through a replaceable source, and turns wall seconds into
 * local calendar fields or text. Clock fetches the current source for each reading and converts
 * its milliseconds to whole seconds. SystemClockSource asks the operating system, while
 * ManualClockSource returns stored values that change when its methods are called. Both Clock and
 * ManualClockSource guard their state with a mutex of their own.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

namespace engine {

namespace {

// Rounds towards minus infinity where plain division rounds towards zero, so seconds stay evenly
// spaced across the epoch: -1500 ms gives -1, then -2 after the correction, and 1500 ms gives 1.
// Expects a positive divisor.
int64_t floorDivide(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    if (value % divisor != 0 && value < 0)
        --quotient;
    return quotient;
}

// A boot id is a short line (a UUID on Linux); anything longer is not one.
constexpr size_t kMaxBootIdLength = 64;

std::string trimmed(const std::string& text) {
    const char* const space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return "";
    // The last search can't fail once the first has found a character. For " ab\n" the positions
    // are 1 and 2, giving length 2.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

SystemClockSource::SystemClockSource(std::string bootIdPath) : bootIdPath_(std::move(bootIdPath)) {}

int64_t SystemClockSource::epochMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClockSource::steadyMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClockSource::bootMilliseconds() const {
#ifdef CLOCK_BOOTTIME
    timespec now{};
    // 12 s and 345678901 ns become 12345 ms. The cast comes before the multiplication so that it
    // is done in 64 bits.
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#endif
    return steadyMilliseconds();
}

std::string SystemClockSource::bootId() const {
    std::ifstream file(bootIdPath_);
    char line[kMaxBootIdLength + 2] = {};
    // A line too long for the buffer sets the stream's fail state, so it gives an empty id just as
    // an unreadable or empty file does.
    if (!file.getline(line, sizeof line))
        return "";
    return trimmed(line);
}

ManualClockSource::ManualClockSource(int64_t epochMilliseconds, int64_t steadyMilliseconds)
    : epochMilliseconds_(epochMilliseconds),
      steadyMilliseconds_(steadyMilliseconds),
      bootMilliseconds_(steadyMilliseconds) {}

int64_t ManualClockSource::epochMilliseconds() const {
    std::lock_guard lock(mutex_);
    return epochMilliseconds_;
}

int64_t ManualClockSource::steadyMilliseconds() const {
    std::lock_guard lock(mutex_);
    return steadyMilliseconds_;
}

int64_t ManualClockSource::bootMilliseconds() const {
    std::lock_guard lock(mutex_);
    return bootMilliseconds_;
}

std::string ManualClockSource::bootId() const {
    std::lock_guard lock(mutex_);
    return "manual boot " + std::to_string(boot_);
}

void ManualClockSource::advanceMilliseconds(int64_t milliseconds) {
    std::lock_guard lock(mutex_);
    epochMilliseconds_ += milliseconds;
    steadyMilliseconds_ += milliseconds;
    bootMilliseconds_ += milliseconds;
}

void ManualClockSource::advanceSeconds(double seconds) {
    // Rounding keeps a product just under a whole millisecond from losing one. The lock is left to
    // advanceMilliseconds, since this mutex can't be locked twice by one thread.
    advanceMilliseconds(static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

void ManualClockSource::sleepSeconds(double seconds) {
    const auto milliseconds = static_cast<int64_t>(std::llround(seconds * 1000.0));
    std::lock_guard lock(mutex_);
    epochMilliseconds_ += milliseconds;
    bootMilliseconds_ += milliseconds;
}

void ManualClockSource::setEpochMilliseconds(int64_t milliseconds) {
    std::lock_guard lock(mutex_);
    epochMilliseconds_ = milliseconds;
}

void ManualClockSource::reboot(int64_t steadyMillisecondsAfterBoot) {
    std::lock_guard lock(mutex_);
    steadyMilliseconds_ = steadyMillisecondsAfterBoot;
    bootMilliseconds_ = steadyMillisecondsAfterBoot;
    // The new number changes bootId(), from "manual boot 1" to "manual boot 2", which marks
    // earlier boot readings as belonging to another boot. The wall clock is untouched.
    ++boot_;
}

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

Clock::Clock() : source_(std::make_shared<SystemClockSource>()) {}

void Clock::setSource(std::shared_ptr<ClockSource> source) {
    std::lock_guard lock(mutex_);
    source_ = source ? std::move(source) : std::make_shared<SystemClockSource>();
}

// Returns a shared copy, so a reader on another thread keeps its source alive while setSource
// swaps it, and the lock isn't held during the reading itself.
std::shared_ptr<ClockSource> Clock::source() const {
    std::lock_guard lock(mutex_);
    return source_;
}

int64_t Clock::epochMilliseconds() const {
    return source()->epochMilliseconds();
}

int64_t Clock::wallSeconds() const {
    return floorDivide(epochMilliseconds(), 1000);
}

int64_t Clock::steadyMilliseconds() const {
    return source()->steadyMilliseconds();
}

int64_t Clock::steadySeconds() const {
    return floorDivide(steadyMilliseconds(), 1000);
}

int64_t Clock::bootSeconds() const {
    return floorDivide(source()->bootMilliseconds(), 1000);
}

std::string Clock::bootId() const {
    return source()->bootId();
}

CalendarFields Clock::localCalendar() const {
    return localCalendar(wallSeconds());
}

CalendarFields Clock::localCalendar(int64_t wallSeconds) {
    std::time_t time = static_cast<std::time_t>(wallSeconds);
    std::tm local{};
    CalendarFields fields;
    // A time that can't be converted yields the default fields, 1 January 1970.
    if (!localtime_r(&time, &local))
        return fields;
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    fields.year = local.tm_year + 1900;
    fields.month = local.tm_mon + 1;
    fields.day = local.tm_mday;
    fields.hour = local.tm_hour;
    fields.minute = local.tm_min;
    fields.second = local.tm_sec;
    fields.weekday = local.tm_wday;
    fields.dayOfYear = local.tm_yday;
    return fields;
}

std::string Clock::formatLocal(const std::string& format) const {
    return formatLocal(wallSeconds(), format);
}

std::string Clock::formatLocal(int64_t wallSeconds, const std::string& format) {
    std::time_t time = static_cast<std::time_t>(wallSeconds);
    std::tm local{};
    if (format.empty() || !localtime_r(&time, &local))
        return "";
    char buffer[256];
    // strftime returns 0 when the text and its terminator don't fit in the buffer. The contents
    // are then unspecified, so the string is built from the length and comes out empty.
    size_t length = std::strftime(buffer, sizeof buffer, format.c_str(), &local);
    return std::string(buffer, length);
}

}  // namespace engine
