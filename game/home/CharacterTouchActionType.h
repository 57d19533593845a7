#pragma once

// What a touch on the character does.
enum class CharacterTouchActionType {
    NONE = 0,
    LAUGH = 1,
    EXERCISES = 2,
};
