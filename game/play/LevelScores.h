#pragma once

#include <string>

// The score pair of a won level: the tasks' base scores and everything else.
struct LevelScores {
    int base = 0;
    int bonus = 0;

    int getAllScores() const { return base + bonus; }
};

// The lines of the level-completed alert.
enum class ScoreType {
    base = 0,
    bonus = 1,
    total = 2,
};

// The interface text of the line; base for any value other than 1 and 2.
std::string scoreTypeName(ScoreType type);
