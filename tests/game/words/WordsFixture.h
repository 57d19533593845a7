#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "game/app/StringUtils.h"
#include "game/words/SqlStatement.h"
#include "game/words/WordsSchema.h"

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

// The query the word check has always answered from, kept as the reference: the matches, popular first.
inline std::vector<std::string> likeAnswers(sqlite3* database, const std::string& entered) {
    std::string pattern = likeLiteral(entered);
    std::replace(pattern.begin(), pattern.end(), '*', '_');
    return SqlStatement(database,
                        "SELECT word FROM words WHERE word LIKE ? ESCAPE '\\' ORDER BY +isPopular DESC")
        .bind(pattern)
        .rows();
}

// Entered words around a dictionary word: itself, with a joker in each place, with jokers at both ends and
// in two middle places, all jokers when it is short, in capitals with one joker, and backwards (most likely
// no word).
inline std::vector<std::string> enteredAround(const std::string& word) {
    const std::vector<std::string> letters = engine::utf8Split(word);
    const size_t n = letters.size();
    auto withJokers = [&letters](std::vector<size_t> places) {
        std::vector<std::string> entered = letters;
        for (size_t place : places)
            entered[place].assign(1, '*');
        return stringsJoin(entered, "");
    };
    std::vector<std::string> around = {word, withJokers({0, n - 1}), withJokers({n / 3, 2 * n / 3})};
    if (n <= 4)
        around.push_back(std::string(n, '*'));
    for (size_t place = 0; place < n; ++place)
        around.push_back(withJokers({place}));
    std::string capitals = withJokers({n / 2});
    std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    around.push_back(capitals);
    std::vector<std::string> backwards(letters.rbegin(), letters.rend());
    around.push_back(stringsJoin(backwards, ""));
    backwards.front().assign(1, '*');
    around.push_back(stringsJoin(backwards, ""));
    return around;
}

// A copy of a word database as builds before the word-check indexes made it: the same rows and the other
// indexes, no reversed words.
inline void writeOlderCopy(const std::string& from, const std::string& to) {
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    std::filesystem::remove(to);
    sqlite3* database = nullptr;
    sqlite3_open_v2(from.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* vacuum = nullptr;
    sqlite3_prepare_v2(database, "VACUUM INTO ?", -1, &vacuum, nullptr);
    sqlite3_bind_text(vacuum, 1, to.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(vacuum);
    sqlite3_finalize(vacuum);
    sqlite3_close(database);
    sqlite3_open(to.c_str(), &database);
    run(database, std::string("DROP INDEX ") + wordsByLengthIndex);
    run(database, std::string("DROP INDEX ") + wordsByLengthReversedIndex);
    run(database, std::string("ALTER TABLE ") + wordsTableName + " DROP COLUMN " + reversedKey);
    run(database, "VACUUM");
    sqlite3_close(database);
}

}  // namespace words_testing
