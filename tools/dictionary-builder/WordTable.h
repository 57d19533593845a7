#pragma once

#include <string>
#include <vector>

#include "Language.h"

namespace dictionary {

struct WordRow {
    std::u32string word;
    bool popular = false;
};

struct LetterRow {
    char32_t letter = 0;
    int rank = 0;
    int rankAsFirst = 0;
    double freq = 0;
};

inline constexpr int cannotBeginRank = 99;
// A letter begins words only when at least this many popular words begin with it: with fewer, a board
// hardly ever spells one, and a level that needs a word on that letter could not be won.
inline constexpr long minimumPopularFirsts = 10;

// Every normalised word once: the popular ones first, commonest first, then the rest in list order.
std::vector<WordRow> buildWordRows(const Language& language, const std::vector<std::string>& words,
                                   const std::vector<std::string>& commonestFirst);

// One row per letter of the alphabet, measured over the popular words.
std::vector<LetterRow> buildLetterRows(const Language& language, const std::vector<WordRow>& rows);

}  // namespace dictionary
