#include "DatabaseWriter.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>

#include "Language.h"
#include "Utf8.h"

namespace dictionary {
namespace {

constexpr const char* schema = R"sql(
CREATE TABLE words (
    word TEXT NOT NULL,
    letters TEXT NOT NULL,
    length INTEGER NOT NULL,
    isPopular INTEGER NOT NULL,
    reversed TEXT NOT NULL
);
CREATE TABLE letters (
    letter TEXT NOT NULL,
    rank INTEGER NOT NULL,
    rankAsFirst INTEGER NOT NULL,
    freq REAL NOT NULL
);
)sql";

// The word check matches with LIKE, which SQLite serves from an index only under NOCASE. The hint queries and
// the random word filter popular words, by length or not: they walk the second index, which keeps the
// commonest-first row order within each length. The game checks a word with jokers by seeking through the
// words of its length in the last two, from whichever end holds more known letters. They leave out the
// popularity on purpose: holding it, they would cover the LIKE check and the random word, and SQLite would
// scan them in place of the table and the second index.
constexpr const char* indexes = R"sql(
CREATE UNIQUE INDEX words_word ON words (word COLLATE NOCASE);
CREATE INDEX words_popular_length ON words (isPopular, length);
CREATE INDEX words_length_word ON words (length, word COLLATE NOCASE);
CREATE INDEX words_length_reversed ON words (length, reversed COLLATE NOCASE);
)sql";

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

std::string run(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return {};
    std::string error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return error;
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

std::string insertWords(sqlite3* db, const std::vector<WordRow>& words) {
    auto insert =
        prepare(db, "INSERT INTO words (word, letters, length, isPopular, reversed) VALUES (?, ?, ?, ?, ?)");
    if (!insert)
        return sqlite3_errmsg(db);
    for (const auto& row : words) {
        const std::string word = encodeUtf8(row.word);
        const std::string letters = sortedLetters(row.word);
        const std::string reversed = encodeUtf8(std::u32string(row.word.rbegin(), row.word.rend()));
        sqlite3_bind_text(insert.get(), 1, word.data(), static_cast<int>(word.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert.get(), 2, letters.data(), static_cast<int>(letters.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int(insert.get(), 3, static_cast<int>(row.word.size()));
        sqlite3_bind_int(insert.get(), 4, row.popular ? 1 : 0);
        sqlite3_bind_text(insert.get(), 5, reversed.data(), static_cast<int>(reversed.size()),
                          SQLITE_TRANSIENT);
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            return sqlite3_errmsg(db);
        sqlite3_reset(insert.get());
    }
    return {};
}

std::string insertLetters(sqlite3* db, const std::vector<LetterRow>& letters) {
    auto insert = prepare(db, "INSERT INTO letters (letter, rank, rankAsFirst, freq) VALUES (?, ?, ?, ?)");
    if (!insert)
        return sqlite3_errmsg(db);
    for (const auto& row : letters) {
        const std::string letter = encodeUtf8(std::u32string_view(&row.letter, 1));
        sqlite3_bind_text(insert.get(), 1, letter.data(), static_cast<int>(letter.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert.get(), 2, row.rank);
        sqlite3_bind_int(insert.get(), 3, row.rankAsFirst);
        sqlite3_bind_double(insert.get(), 4, row.freq);
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            return sqlite3_errmsg(db);
        sqlite3_reset(insert.get());
    }
    return {};
}

std::string fill(sqlite3* db, const std::vector<WordRow>& words, const std::vector<LetterRow>& letters) {
    // A build step writes a throw-away file: no journal, no syncing until the end.
    for (const char* sql : {"PRAGMA journal_mode = OFF", "PRAGMA synchronous = OFF", "BEGIN", schema}) {
        if (auto error = run(db, sql); !error.empty())
            return error;
    }
    if (auto error = insertWords(db, words); !error.empty())
        return error;
    if (auto error = insertLetters(db, letters); !error.empty())
        return error;
    for (const char* sql : {indexes, "COMMIT", "VACUUM"}) {
        if (auto error = run(db, sql); !error.empty())
            return error;
    }
    return {};
}

}  // namespace

std::string writeDatabase(const std::string& path, const std::vector<WordRow>& words,
                          const std::vector<LetterRow>& letters) {
    const std::string temporary = path + ".part";
    std::remove(temporary.c_str());
    std::string error;
    {
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open(temporary.c_str(), &raw);
        Database db(raw);
        error = opened == SQLITE_OK ? fill(db.get(), words, letters) : sqlite3_errmsg(db.get());
    }
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = "cannot rename " + temporary;
    if (!error.empty())
        std::remove(temporary.c_str());
    return error;
}

}  // namespace dictionary
