#pragma once

#include <sqlite3.h>

// Table and column names of a word database; every query is built from these.
inline constexpr const char* wordsTableName = "words";
inline constexpr const char* wordKey = "word";
inline constexpr const char* wordLettersKey = "letters";
inline constexpr const char* lengthKey = "length";
inline constexpr const char* isPopularKey = "isPopular";
// The word's letters in reverse order; only in copies made with the word-check indexes.
inline constexpr const char* reversedKey = "reversed";
inline constexpr const char* lettersTableName = "letters";
inline constexpr const char* letterKey = "letter";
inline constexpr const char* rankKey = "rank";
inline constexpr const char* rankAsFirstKey = "rankAsFirst";
inline constexpr const char* freqKey = "freq";
// Separates the letters of a letter list, in the "letters" column and in canCreate's arguments.
inline constexpr const char* delim = "|";

// True when both tables exist with every column the queries read.
bool isWordDatabase(sqlite3* database);

// Indexes the builder makes. The word check walks the first two (the words of each length in case-blind
// order, read forwards and backwards); LIKE takes its prefix ranges, and its order, from the third.
inline constexpr const char* wordsByLengthIndex = "words_length_word";
inline constexpr const char* wordsByLengthReversedIndex = "words_length_reversed";
inline constexpr const char* wordsByWordIndex = "words_word";
