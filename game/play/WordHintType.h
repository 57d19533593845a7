#pragma once

#include <string>
#include <vector>

// The dictionary query of a word-hint search; any unknown value runs the minimum-length query.
enum class WordHintType {
    minLength = 0,
    length = 1,
    containLetter = 2,
    containMultiLetters = 3,
    firstLetter = 4,
};

// Runs the kind's query on the calling thread: popular words that can be built from the board letters.
std::vector<std::string> wordHints(WordHintType type, int n, const std::vector<std::string>& letters,
                                   const std::vector<std::string>& boardLetters);
