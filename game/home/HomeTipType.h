#pragma once

#include <string>
#include <vector>

// The first-run tips of the home screen. The numbers are stored (the home tips record), so they never
// change.
enum class HomeTipType : int {
    none = 0,
    RULES = 1,
    LANGUAGES = 2,
    INVENTORY = 3,
    EXERCISES = 4,
    DAILY_QUEST = 5,
};

std::vector<HomeTipType> homeTipTypeAllValues();
// Whether the tip is due now: the player's level lies in its window (the exercises tip also needs the
// character out of shape), or, for the daily quest tip at any level, a quest reward waits.
bool homeTipTypeCanShow(HomeTipType type);
// The tip in the interface language; empty for none, the rules tip for any number outside 0 to 5.
std::string homeTipTypeText(HomeTipType type);
// The player levels of the tip's window; the daily quest tip does not use its window.
int homeTipTypeMinLevel(HomeTipType type);
int homeTipTypeMaxLevel(HomeTipType type);
