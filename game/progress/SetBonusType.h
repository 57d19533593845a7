#pragma once

#include <string>
#include <vector>

#include "game/play/HintType.h"

// What a wholly worn set gives; 0 is none.
enum class SetBonusType {
    none = 0,
    COINS = 1,
    LETTER_HINTS = 2,
    WORD_HINTS = 3,
    REFRESH_HINTS = 4,
    LIVES_RECOVERY = 5,
    EXTRA_WORDS = 6,
    RUBIES_EVERY_LEVEL = 7,
    RUBIES_FIRST_TRY = 8,
    CONTINUE_LEVEL = 9,
};

std::vector<SetBonusType> setBonusTypeAllValues();
// The kind's values by level index; {1, 2, 3} for the kinds without a list of their own and for any
// value outside 0 to 9, empty for none.
std::vector<float> setBonusTypeLevels(SetBonusType type);
// The value at the level index, clamped to the list (a bad index is reported); 0 for none.
float setBonusTypeValue(SetBonusType type, int index);
// The bonus as the player reads it; "" for a kind outside 1 to 9.
std::string setBonusTypeDescription(SetBonusType type, float value);
// The hint kind a bonus hands out every level; none for the kinds that give no hints.
HintType setBonusTypeGetHintType(SetBonusType type);
