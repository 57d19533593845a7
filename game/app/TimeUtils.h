#pragma once

#include <string>

// The game's view of the platform clock (which tests replace with a manual one).
class TimeUtils {
  public:
    static int getSystemTimestamp();
    static int getSteadyTimestamp();
    // 0 for the 1st of January.
    static int getDayOfYear();
    static int getSecondsTillMidnight();
    // Minutes within the hour and seconds, "%02d:%02d"; whole hours are dropped.
    static std::string minSecString(int seconds);
    // Milliseconds since the epoch in decimal.
    static std::string currentTimeString();
    // "%Y-%m-%d %H:%M:%S" in local time.
    static std::string timestampToString(long seconds);
    // Time for a board object to fall the given number of rows.
    static float calcFallTime(int rows);
};
