/*
 * Recognises a word database by compiling one query for each of its two tables, without reading a
 * row.
 */
#include "game/words/WordsSchema.h"

#include <cstdio>

namespace {

bool statementCompiles(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // Preparing already resolves table and column names, so a missing one fails here without a
    // step. SQL with no statement in it gives SQLITE_OK and a null statement, hence the second
    // test.
    bool compiles = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK && statement;
    sqlite3_finalize(statement);
    return compiles;
}

}  // namespace

bool isWordDatabase(sqlite3* database) {
    if (!database)
        return false;
    char words[256];
    char letters[256];
    std::snprintf(words, sizeof words, "SELECT %s, %s, %s, %s FROM %s LIMIT 0", wordKey, wordLettersKey,
                  lengthKey, isPopularKey, wordsTableName);
    std::snprintf(letters, sizeof letters, "SELECT %s, %s, %s, %s FROM %s LIMIT 0", letterKey, rankKey,
                  rankAsFirstKey, freqKey, lettersTableName);
    return statementCompiles(database, words) && statementCompiles(database, letters);
}
