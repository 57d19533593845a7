#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/app/StringUtils.h"

namespace words_testing {

struct FixtureWord {
    std::string word;
    int isPopular;
};

struct FixtureLetter {
    std::string letter;
    int rank;
    int rankAsFirst;
    double freq;
};

// The word's letters as the "letters" column keeps them: sorted in byte order, joined by "|".
inline std::string sortedLetters(const std::string& word) {
    std::vector<std::string> symbols = stringSplitOnSymbols(word);
    std::sort(symbols.begin(), symbols.end());
    return stringsJoin(symbols, "|");
}

inline void run(sqlite3* database, const std::string& sql) {
    sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
}

// Writes a word database with the game's schema; values are bound, so any text may be used.
inline void writeWordDatabase(const std::string& path, const std::vector<FixtureWord>& words,
                              const std::vector<FixtureLetter>& letters) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::remove(path);
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    run(database, "CREATE TABLE words (word TEXT, letters TEXT, length INTEGER, isPopular INTEGER)");
    run(database, "CREATE TABLE letters (letter TEXT, rank INTEGER, rankAsFirst INTEGER, freq REAL)");
    run(database, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO words VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
    for (const FixtureWord& word : words) {
        std::string letters = sortedLetters(word.word);
        sqlite3_bind_text(insert, 1, word.word.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, letters.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, static_cast<int>(stringSplitOnSymbols(word.word).size()));
        sqlite3_bind_int(insert, 4, word.isPopular);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_prepare_v2(database, "INSERT INTO letters VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
    for (const FixtureLetter& letter : letters) {
        sqlite3_bind_text(insert, 1, letter.letter.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, letter.rank);
        sqlite3_bind_int(insert, 3, letter.rankAsFirst);
        sqlite3_bind_double(insert, 4, letter.freq);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    run(database, "COMMIT");
    sqlite3_close(database);
}

}  // namespace words_testing
