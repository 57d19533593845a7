#pragma once

#include "game/progress/DailyBonusType.h"

// One day of the daily bonus cycle.
struct DailyBonusData {
    DailyBonusData(DailyBonusType type, int amount) : type(type), amount(amount) {}

    DailyBonusType type;
    int amount;
};

// How a day's cell of the calendar shows, seen from today's index.
enum class DailyBonusNodeState : int {
    taken = 0,
    today = 1,
    toCome = 2,
};

DailyBonusNodeState dailyBonusNodeStateFrom(int day, int today);
