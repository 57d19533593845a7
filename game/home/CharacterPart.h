#pragma once

// The sprite parts of the character; 0 is no part. The head's children are 2 to 7.
enum class CharacterPart {
    none = 0,
    HEAD = 1,
    HEAD_DRESSED = 2,
    HEAD_BOLD = 3,
    EYE_LEFT = 4,
    EYE_RIGHT = 5,
    SMILE = 6,
    TALKING_MOUTH = 7,
    BODY = 8,
    HAND_LEFT = 9,
    HAND_RIGHT = 10,
    LEG_LEFT = 11,
    LEG_RIGHT = 12,
};
