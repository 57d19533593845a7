#pragma once

#include "game/app/TextureName.h"

// The kinds of hint in a level; 0 is none.
enum class HintType {
    none = 0,
    anyLetter = 1,
    word = 2,
    refreshLetters = 3,
};

// The price in rubies of one hint of the kind; 0 for none.
inline int hintTypePrice(HintType type) {
    switch (type) {
        case HintType::anyLetter:
            return 2;
        case HintType::word:
            return 5;
        case HintType::refreshLetters:
            return 10;
        default:
            return 0;
    }
}

// The picture that flies from an offer to the hint button once a hint is bought.
inline TextureName hintTypeActionFlyTextureName(HintType type) {
    switch (type) {
        case HintType::anyLetter:
            return TextureName::alertHintAnyLetter;
        case HintType::word:
            return TextureName::alertHintWord;
        case HintType::refreshLetters:
            return TextureName::alertHintRefreshLetters;
        default:
            return TextureName::none;
    }
}
