#pragma once

#include <cstdint>
#include <vector>

#include "game/app/Constants.h"
#include "game/progress/DailyBonusData.h"

// The daily bonus as stored: when the last one was taken by both clocks, and its index in the cycle.
struct DailyBonusRecord {
    // Wall-clock seconds; -1 when no bonus was ever taken.
    int time = -1;
    int day = 0;
    int steadyTimestamp = 0;
};

// What the record says at a moment: whether a bonus is due, and the cycle index of today's bonus (always
// a valid index).
struct DailyBonusState {
    bool available = false;
    int day = 0;
};

// Once per local calendar day a bonus of the 12-day cycle is due; the cycle goes on over consecutive days
// and starts again after day 12 or a missed day. Every question re-reads the stored record.
class DailyBonusManager final {
  public:
    static constexpr int DAY_COUNT = DAILY_BONUS::ROW_COUNT * DAILY_BONUS::COL_COUNT;
    // A second bonus within this many steady-clock seconds of the last is refused, whatever the wall
    // clock says.
    static constexpr int STEADY_GUARD_SECONDS = 3600;

    static DailyBonusManager* getInstance();
    // Drops the manager; tests call it between cases.
    static void resetInstance();

    // Decides anew from the record and the clocks; also sets the current day that the alert reads.
    bool isDailyBonusAvailable();
    int getCurrentDay() const { return currentDay; }
    std::vector<DailyBonusData> getBonusesData(int count) const;
    // Records today's bonus as taken, at the current day's index.
    void bonusReceived();
    void loadData();

    static DailyBonusRecord readRecord();
    // The decision for any record, however odd its values, and the clocks' readings.
    static DailyBonusState stateAt(const DailyBonusRecord& record, int64_t wallSeconds,
                                   int64_t steadySeconds);

  private:
    DailyBonusManager() = default;

    bool available = false;
    int currentDay = 0;
};
