/*
 * Reads the engine clock for timestamps and calendar values, formats times as text and computes
 * how long a fall on the board takes. The functions keep no state.
 */
#include "game/app/TimeUtils.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/Clock.h"
#include "game/app/Constants.h"

int TimeUtils::getSystemTimestamp() {
    return static_cast<int>(engine::Clock::instance().wallSeconds());
}

int TimeUtils::getSteadyTimestamp() {
    return static_cast<int>(engine::Clock::instance().steadySeconds());
}

int TimeUtils::getDayOfYear() {
    return engine::Clock::instance().localCalendar().dayOfYear;
}

int TimeUtils::getSecondsTillMidnight() {
    const engine::CalendarFields local = engine::Clock::instance().localCalendar();
    // Counts a day as 86400 seconds: 23:59:50 gives 10, and midnight itself gives 86400, not 0.
    return 86400 - (local.hour * 3600 + local.minute * 60 + local.second);
}

std::string TimeUtils::minSecString(int seconds) {
    char text[32];
    // 3725 seconds give 62 minutes, of which 2 remain after the modulo, so the text is "02:05".
    std::snprintf(text, sizeof(text), "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

std::string TimeUtils::currentTimeString() {
    return std::to_string(engine::Clock::instance().epochMilliseconds());
}

std::string TimeUtils::timestampToString(long seconds) {
    return engine::Clock::formatLocal(seconds, "%Y-%m-%d %H:%M:%S");
}

float TimeUtils::calcFallTime(int rows) {
    // Free fall, t = sqrt(2h / g), scaled by the constant: four rows take twice as long as one.
    return TIME::LETTER_MOVE_ONE_POS * std::sqrt(static_cast<float>(rows) * 2 / 9.8f);
}
