#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/app/Constants.h"
#include "game/progress/DailyBonusData.h"

// The daily bonus as stored: when the last one was offered and taken, by the wall clock and by the boot
// clock (which counts sleep), the boot that reading belongs to, and its index in the cycle.
struct DailyBonusRecord {
    // Wall-clock seconds; -1 when no bonus was ever taken.
    int time = -1;
    int day = 0;
    int bootTimestamp = 0;
    // Empty when the boot is unknown, as in a record kept from before boots were told apart.
    std::string bootId;
};

// A moment by the clocks the daily bonus reads.
struct DailyBonusMoment {
    int64_t wallSeconds = 0;
    int64_t bootSeconds = 0;
    std::string bootId;

    static DailyBonusMoment now();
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
    // A second bonus within this many boot-clock seconds of the last, in the same boot, is refused
    // whatever the wall clock says.
    static constexpr int GUARD_SECONDS = 3600;

    static DailyBonusManager* getInstance();
    // Drops the manager; tests call it between cases.
    static void resetInstance();

    // Decides anew from the record and the clocks; also sets the current day that the alert reads.
    bool isDailyBonusAvailable();
    int getCurrentDay() const { return currentDay; }
    std::vector<DailyBonusData> getBonusesData(int count) const;
    // Records the bonus of the last decision as taken, at the current day's index and at the moment it
    // was offered, so that a bonus offered before midnight and confirmed after it is that day's.
    void bonusReceived();
    void loadData();

    static DailyBonusRecord readRecord();
    // The decision for any record, however odd its values, at any moment.
    static DailyBonusState stateAt(const DailyBonusRecord& record, const DailyBonusMoment& now);

  private:
    DailyBonusManager() = default;

    bool available = false;
    int currentDay = 0;
    // The moment of the last decision.
    std::optional<DailyBonusMoment> decidedAt;
};
