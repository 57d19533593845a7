#pragma once

#include <string>
#include <vector>

// What a won level adds to the bonus score for its accepted words: 3 for the word and 1 for each letter,
// counted per letter, so 4 points for every letter of every word.
int enteredWordsBonus(const std::vector<std::string>& words);

// The rubies of a won level: one for a first try plus the worn set's first-try bonus (both only for a first
// try), then the set's per-level bonus; each bonus is rounded up. Bonuses of 0 or below add nothing.
int levelRubyReward(bool firstTry, float firstTryBonus, float perLevelBonus);

// The reasons a level was lost as one line: the descriptions joined by ", ", skipping empty ones at the
// start.
std::string joinGameResultDescriptions(const std::vector<std::string>& descriptions);
