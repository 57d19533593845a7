#pragma once

#include <vector>

// The general tips of a level. The numbers are stored (the tips record), so they never change.
enum class GameTipType {
    none = 0,
    enterWord = 1,
    wordCountLimit = 2,
    anyLetterHint = 3,
    wordHint = 4,
    refreshLettersHint = 5,
};

std::vector<GameTipType> gameTipTypeAllValues();
// The level in which the tip is due; 0 outside 1 to 5.
int gameTipTypeLevel(GameTipType type);
