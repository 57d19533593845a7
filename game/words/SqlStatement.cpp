/*
 * Wraps one SQLite statement from prepare to finalize and gathers errors in failed_. Chained bind
 * calls fill the parameters in order, then rows runs the statement and returns its first column;
 * after a failure, binds are skipped and rows returns nothing.
 */
#include "game/words/SqlStatement.h"

SqlStatement::SqlStatement(sqlite3* database, const std::string& sql) {
    failed_ = !database || sqlite3_prepare_v2(database, sql.c_str(), static_cast<int>(sql.size()),
                                              &statement_, nullptr) != SQLITE_OK;
    // Empty SQL prepares without an error but yields no statement.
    failed_ = failed_ || !statement_;
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(statement_);
}

SqlStatement& SqlStatement::bind(const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be bound.
    if (!failed_)
        failed_ = sqlite3_bind_text(statement_, nextParameter_, text.data(), static_cast<int>(text.size()),
                                    SQLITE_TRANSIENT) != SQLITE_OK;
    ++nextParameter_;
    return *this;
}

SqlStatement& SqlStatement::bind(int value) {
    if (!failed_)
        failed_ = sqlite3_bind_int(statement_, nextParameter_, value) != SQLITE_OK;
    ++nextParameter_;
    return *this;
}

std::vector<std::string> SqlStatement::rows() {
    std::vector<std::string> result;
    if (failed_)
        return result;
    int code;
    while ((code = sqlite3_step(statement_)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement_, 0);
        int size = sqlite3_column_bytes(statement_, 0);
        result.emplace_back(text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
                                 : std::string());
    }
    sqlite3_reset(statement_);
    // An error midway discards the rows read so far, so a partial result never looks complete.
    if (code != SQLITE_DONE)
        result.clear();
    return result;
}

// Turns "5%_a" into "5\%\_a"; the query must name the backslash in an ESCAPE clause.
std::string likeLiteral(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '%' || c == '_')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}
