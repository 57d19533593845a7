/*
 * Places a calendar day relative to today: with today at 3, day 2 is taken and day 4 is still to
 * come.
 */
#include "game/progress/DailyBonusData.h"

DailyBonusNodeState dailyBonusNodeStateFrom(int day, int today) {
    if (day < today)
        return DailyBonusNodeState::taken;
    return day == today ? DailyBonusNodeState::today : DailyBonusNodeState::toCome;
}
