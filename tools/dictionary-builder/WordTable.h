#pragma once

#include <cstddef>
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
// A letter is one of the game's letters only when at least this many popular words use it, and begins words
// only when at least this many popular words begin with it: with fewer, a board hardly ever spells one, and a
// level that needs a word with that letter could not be won.
inline constexpr long minimumPopularWords = 10;

struct WordRows {
    std::vector<WordRow> rows;
    // Words of the never-popular lists that the frequency list would have made popular.
    size_t keptOffPopular = 0;
};

// Every normalised word once: the popular ones first, commonest first, then the rest in list order. A word of
// neverPopular (unfit for a family game: hints, tips and task words come from the popular ones) is never
// popular, but stays a word.
WordRows buildWordRows(const Language& language, const std::vector<std::string>& words,
                       const std::vector<std::string>& commonestFirst,
                       const std::vector<std::string>& neverPopular = {});

// The letters of the alphabet that at least minimumPopularWords popular words use, in alphabet order.
std::u32string lettersInUse(const Language& language, const std::vector<WordRow>& rows);

// The rows whose every letter is one of the given letters, in their order.
std::vector<WordRow> rowsSpelledWith(std::vector<WordRow> rows, const std::u32string& letters);

// One row per letter of the alphabet, measured over the popular words.
std::vector<LetterRow> buildLetterRows(const Language& language, const std::vector<WordRow>& rows);

}  // namespace dictionary
