#pragma once

// The kinds of hint in a level; 0 is none.
enum class HintType {
    none = 0,
    anyLetter = 1,
    word = 2,
    refreshLetters = 3,
};
