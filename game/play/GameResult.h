#pragma once

#include <string>

// The outcomes of a level; stored as int.
enum class GameResult {
    success = 0,
    wordCountLack = 1,
    barrierBombGameOver = 2,
    allLettersCovered = 3,
    squidReached = 4,
};

// The interface text of the result; any value outside 0 to 4 reads as the bomb's.
std::string gameResultDescription(GameResult result);
// The enumerator's name; any value outside 0 to 4 reads as "barrierBombGameOver".
std::string gameResultDebugName(GameResult result);
