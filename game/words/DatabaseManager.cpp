/*
 * Answers word checks, hint searches and letter-rank questions from one SQLite connection. Opening
 * makes a writable copy of the language's asset if needed, verifies it, registers canCreate and
 * reads the ranked letters into memory. Queries hold mutex_ shared while SQLite runs, and opening
 * or closing holds it exclusively; the methods ending in Locked expect their caller to hold it
 * already. Results pass the test bot's filter after the lock is released, because the filter takes
 * the same mutex. A word check uses WordCheck, or a LIKE scan when there is none, and turns to the
 * downloaded lists only when no row came back.
 */
#include "game/words/DatabaseManager.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <numeric>
#include <random>

#include "engine/platform/FileUtils.h"
#include "game/app/Constants.h"
#include "game/app/StringUtils.h"
#include "game/words/CanCreate.h"
#include "game/words/LanguageManager.h"
#include "game/words/LettersManager.h"
#include "game/words/SqlStatement.h"
#include "game/words/WordCheck.h"
#include "game/words/WordsSchema.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

// Caps the rows of a hint search. Those queries have no ORDER BY, so which hundred words come back
// is up to SQLite.
constexpr int hintWordsLimit = 100;
// Marks a letter that begins no word. It is a flag and not a position, so a maximum over the ranks
// has to leave it out.
constexpr int cannotBeFirstRank = 99;
constexpr int mappedBytes = 64 << 20;

// Only column names, table names and numbers go through here; values are bound to "?" instead. The
// result is cut at 511 characters, so SQL of unbounded length must be joined outside.
[[gnu::format(printf, 1, 2)]] std::string sqlFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    char buffer[512];
    int size = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    // vsnprintf returns the length it wanted, not what it wrote: for 600 wanted characters the
    // buffer holds 511 and a terminator, so the smaller number is taken.
    return size < 0 ? std::string()
                    : std::string(buffer, std::min(static_cast<size_t>(size), sizeof buffer - 1));
}

// The board letters as canCreate's second argument: sorted in byte order, once per query.
std::string letterPool(std::vector<std::string> boardLetters) {
    std::sort(boardLetters.begin(), boardLetters.end());
    return stringsJoin(boardLetters, delim);
}

// The entered word as a LIKE pattern: the joker "*" matches any one letter, everything else itself.
std::string jokerPattern(const std::string& word) {
    // Escaping has to come before the replacement, or the new "_" wildcards would be escaped as
    // well. "c*t" becomes "c_t".
    std::string pattern = likeLiteral(word);
    std::replace(pattern.begin(), pattern.end(), '*', '_');
    return pattern;
}

std::string wildcardsAround(const std::string& literal) {
    std::string pattern(1, '%');
    pattern += literal;
    pattern += '%';
    return pattern;
}

std::string fileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isWordDatabaseFile(const std::string& path) {
    sqlite3* database = nullptr;
    // A failed open can still leave a handle that must be closed, and closing null does nothing,
    // so the close below runs in either case.
    bool valid = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                 isWordDatabase(database);
    sqlite3_close(database);
    return valid;
}

// Checks the asset in memory, before anything is written to disk. SQLite reads straight from the
// caller's buffer here and does not take ownership, so the bytes must stay alive and unchanged
// until the connection is closed.
bool isWordDatabaseImage(engine::Bytes& bytes) {
    sqlite3* database = nullptr;
    bool valid = sqlite3_open_v2(":memory:", &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                 sqlite3_deserialize(database, "main", bytes.data(), static_cast<sqlite3_int64>(bytes.size()),
                                     static_cast<sqlite3_int64>(bytes.size()),
                                     SQLITE_DESERIALIZE_READONLY) == SQLITE_OK &&
                 isWordDatabase(database);
    sqlite3_close(database);
    return valid;
}

std::mt19937& shuffleEngine() {
    // Workers run queries too and must not draw from the main thread's shared engine.
    thread_local std::mt19937 engine{std::random_device{}()};
    return engine;
}

}  // namespace

// The first call opens the database inside the static's initialization. The instance is never
// deleted, so it stays usable until the process ends.
DatabaseManager* DatabaseManager::getInstance() {
    static DatabaseManager* instance = new DatabaseManager();
    return instance;
}

DatabaseManager::DatabaseManager() {
    open();
    // This still runs within getInstance's static initialization, so setLetters must not call
    // getInstance. If opening failed, the letter list handed over is empty.
    LettersManager::getInstance()->setLetters(getRankedLetters());
}

void DatabaseManager::setupLanguage() {
    std::vector<std::string> letters;
    {
        // The letters are copied out and the lock is released before they are handed on. A call
        // from setLetters back into a locking method would otherwise deadlock, since shared_mutex
        // is not recursive.
        std::unique_lock lock(mutex_);
        openLocked();
        letters = rankedLetters;
    }
    LettersManager::getInstance()->setLetters(letters);
}

bool DatabaseManager::open() {
    std::unique_lock lock(mutex_);
    return openLocked();
}

// Needs mutex_ held exclusively. The old connection goes first, so every failure below leaves the
// manager closed, while rankedLetters changes only on success.
bool DatabaseManager::openLocked() {
    closeLocked();
    std::string assetName =
        "database/" +
        languageDataBaseFileName(LanguageManager::getInstance()->getLanguage(LanguagePart::game));
    std::string assetPath = engine::FileUtils::instance().fullPathForFilename(assetName);
    // When the asset is not found, its plain name is passed on: an existing valid copy is looked
    // up by file name alone and can still be opened.
    std::string copyPath = androidFileCopy(assetPath.empty() ? assetName : assetPath);

    // No create flag: a missing copy stays missing instead of becoming an empty database.
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(copyPath.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
            SQLITE_OK ||
        !isWordDatabase(opened)) {
        sqlite3_close(opened);
        return false;
    }
    // Hint workers share this connection, so it must be serialized inside SQLite.
    if (sqlite3_threadsafe() == 0 || !sqlite3_db_mutex(opened)) {
        sqlite3_close(opened);
        AnalyticsManager::logEvent(AnalyticsKey::impossibleError, "DatabaseManager::open", "notSerialized",
                                   0);
        return false;
    }
    // Scans with a joker first read the whole table: map it instead of copying pages into the cache.
    sqlite3_exec(opened, sqlFormat("PRAGMA mmap_size = %d", mappedBytes).c_str(), nullptr, nullptr, nullptr);
    // The copy is the game's alone and only read: keeping its file lock spares every query two lock calls.
    sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    // Functions belong to a connection, so this is repeated on each open; without it the hint
    // queries would not prepare. The deterministic flag promises SQLite that equal arguments give
    // equal results, so canCreate must not depend on outside state.
    sqlite3_create_function(opened, "canCreate", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, canCreate,
                            nullptr, nullptr);
    // Assigned only after all checks have passed, so the member is either null or a verified,
    // serialized connection.
    database = opened;
    wordCheck_ = WordCheck::create(database);
    // The rank order is read unfiltered: the test bot's shuffle is meant for words, not for the alphabet.
    rankedLetters = SqlStatement(database, sqlFormat("SELECT %s FROM %s ORDER BY %s ASC", letterKey,
                                                     lettersTableName, rankKey))
                        .rows();
    return true;
}

void DatabaseManager::closeLocked() {
    // Its statements must be finalized for the connection to close.
    wordCheck_.reset();
    // Closing null does nothing, so the very first open can pass through here too.
    sqlite3_close(database);
    database = nullptr;
}

// Returns the path even when nothing could be written; openLocked learns of that when it opens and
// checks the file. Only the last part of the asset path is used, so "database/a.db" is stored as
// "a.db" and file names must differ between languages.
std::string DatabaseManager::androidFileCopy(const std::string& assetPath) {
    engine::FileUtils& files = engine::FileUtils::instance();
    std::string copyPath = files.getWritablePath() + fileNameOf(assetPath);
    if (isWordDatabaseFile(copyPath))
        return copyPath;
    engine::Bytes asset = files.getDataFromFile(assetPath);
    if (!asset.empty() && isWordDatabaseImage(asset))
        engine::FileUtils::writeFileAtomically(copyPath, asset.data(), asset.size());
    return copyPath;
}

std::vector<std::string> DatabaseManager::execute(const std::string& sql,
                                                  const std::vector<SqlValue>& values) {
    std::vector<std::string> rows;
    {
        std::shared_lock lock(mutex_);
        rows = executeLocked(sql, values);
    }
    // Must stay outside the block above, because the filter locks mutex_ itself.
    walkerFilterResultsIfNeeded(rows);
    return rows;
}

std::vector<std::string> DatabaseManager::executeLocked(const std::string& sql,
                                                        const std::vector<SqlValue>& values) {
    SqlStatement statement(database, sql);
    // Values are bound in list order, so callers must list them in the order of the "?" marks. The
    // visit picks the text or the integer overload of bind.
    for (const SqlValue& value : values)
        std::visit([&statement](const auto& v) { statement.bind(v); }, value);
    return statement.rows();
}

// Set without the lock, and checkWord reads it without one as well, so both belong on the main
// thread. The same holds for setTaskFit.
void DatabaseManager::setCloudWordsLookup(std::function<std::string(Language, const std::string&)> lookup) {
    cloudWordsLookup_ = std::move(lookup);
}

void DatabaseManager::setTaskFit(std::function<bool(const std::string&)> fit) {
    taskFit_ = std::move(fit);
}

void DatabaseManager::setWalkerSource(std::function<bool()> isTurnedOn,
                                      std::function<std::vector<std::string>()> enteredWords) {
    // Workers read both hooks at the end of their queries, so unlike the two setters above this
    // one needs the exclusive lock.
    std::unique_lock lock(mutex_);
    walkerIsTurnedOn_ = std::move(isTurnedOn);
    enteredWords_ = std::move(enteredWords);
}

// Does nothing unless the bot is switched on. Otherwise it shuffles the rows, then drops those
// that are too long or already entered.
void DatabaseManager::walkerFilterResultsIfNeeded(std::vector<std::string>& rows) {
    std::function<std::vector<std::string>()> enteredWords;
    {
        std::shared_lock lock(mutex_);
        // The switch is called with the shared lock held, so it must not call back into methods
        // that lock mutex_. The entered-words hook is only copied here and is called after the
        // release.
        if (!walkerIsTurnedOn_ || !walkerIsTurnedOn_())
            return;
        enteredWords = enteredWords_;
    }
    std::shuffle(rows.begin(), rows.end(), shuffleEngine());
    std::vector<std::string> entered = enteredWords ? enteredWords() : std::vector<std::string>();
    std::vector<std::string> kept;
    for (const std::string& row : rows) {
        // Length is counted in symbols and not in bytes, so letters of several bytes count once.
        if (stringSplitOnSymbols(row).size() <= static_cast<size_t>(GAME_PLAY_CONFIG::WORD_AVERAGE_LENGTH) &&
            std::find(entered.begin(), entered.end(), row) == entered.end())
            kept.push_back(row);
    }
    // If every row was dropped, the shuffled rows stay as they are, so a result with rows never
    // turns empty here. A single-row answer, such as a maximum rank, therefore passes unchanged.
    if (!kept.empty())
        rows = std::move(kept);
}

// Leaves rows unset when there is no WordCheck. A set but empty result is a final "no match" and
// does not start the LIKE scan.
std::vector<std::string> DatabaseManager::wordMatches(const std::string& word) {
    std::optional<std::vector<std::string>> rows;
    {
        std::shared_lock lock(mutex_);
        if (wordCheck_)
            rows = wordCheck_->matches(word);
    }
    if (rows) {
        // This path bypasses execute, so it has to apply the bot's filter itself.
        walkerFilterResultsIfNeeded(*rows);
        return std::move(*rows);
    }
    // "+" keeps the popularity order from being read off an index: with a joker first the scan then runs
    // over the table and sorts the few matches, instead of looking up every row by the index.
    return execute(sqlFormat("SELECT %s FROM %s WHERE %s LIKE ? ESCAPE '\\' ORDER BY +%s DESC", wordKey,
                             wordsTableName, wordKey, isPopularKey),
                   {jokerPattern(word)});
}

// The first row that serves a running task beats the rows before it. If "c*t" matches "cat" and
// then "cut" and only "cut" fits the task, "cut" is returned; if neither fits, "cat" is.
// Downloaded words are not put to the task test.
std::string DatabaseManager::checkWord(const std::string& word) {
    std::vector<std::string> rows = wordMatches(word);
    if (rows.empty()) {
        if (!cloudWordsLookup_)
            return "";
        return cloudWordsLookup_(LanguageManager::getInstance()->getLanguage(LanguagePart::game), word);
    }
    if (taskFit_) {
        for (const std::string& row : rows) {
            if (taskFit_(row))
                return row;
        }
    }
    return rows.front();
}

std::string DatabaseManager::checkAny(const std::string& word) {
    return checkWord(word);
}

// SQLite shuffles all popular words of this length and keeps one; "" when there is none.
std::string DatabaseManager::getRandomPopularWord(int length) {
    return firstValue(sqlFormat("SELECT %s FROM %s WHERE %s = 1 AND %s = ? ORDER BY RANDOM() LIMIT 1",
                                wordKey, wordsTableName, isPopularKey, lengthKey),
                      {length});
}

// canCreate is given the row's letters and the sorted board letters and decides for each popular
// word whether it stays.
std::vector<std::string> DatabaseManager::wordsMinLength(int minLength,
                                                         const std::vector<std::string>& boardLetters) {
    return execute(
        sqlFormat("SELECT %s FROM %s WHERE  %s = 1 AND %s >= ? AND canCreate(%s, ?) LIMIT %d", wordKey,
                  wordsTableName, isPopularKey, lengthKey, wordLettersKey, hintWordsLimit),
        {minLength, letterPool(boardLetters)});
}

std::vector<std::string> DatabaseManager::wordsLength(int length,
                                                      const std::vector<std::string>& boardLetters) {
    return execute(
        sqlFormat("SELECT %s FROM %s WHERE %s = 1 AND %s = ? AND canCreate(%s, ?) LIMIT %d", wordKey,
                  wordsTableName, isPopularKey, lengthKey, wordLettersKey, hintWordsLimit),
        {length, letterPool(boardLetters)});
}

std::vector<std::string> DatabaseManager::wordsContainLetter(const std::vector<std::string>& letters,
                                                             const std::vector<std::string>& boardLetters) {
    // Only one of the given letters is searched for, the one that comes first in rank order. For
    // "e" the pattern is "%e%".
    std::string letter = findTheMostPopularLetter(letters);
    return execute(
        sqlFormat("SELECT %s FROM %s WHERE %s = 1 AND %s LIKE ? ESCAPE '\\' AND canCreate(%s, ?) LIMIT %d",
                  wordKey, wordsTableName, isPopularKey, wordKey, wordLettersKey, hintWordsLimit),
        {wildcardsAround(likeLiteral(letter)), letterPool(boardLetters)});
}

std::vector<std::string> DatabaseManager::wordsFirstLetter(const std::vector<std::string>& letters,
                                                           const std::vector<std::string>& boardLetters) {
    std::string letter = findTheMostPopularLetter(letters);
    return execute(
        sqlFormat("SELECT %s FROM %s WHERE %s LIKE ? ESCAPE '\\' AND %s = 1 AND canCreate(%s, ?) LIMIT %d",
                  wordKey, wordsTableName, wordKey, isPopularKey, wordLettersKey, hintWordsLimit),
        {likeLiteral(letter) + "%", letterPool(boardLetters)});
}

// Joins one LIKE clause per variant with OR and returns at most one word, unlike the other hint
// searches.
std::vector<std::string> DatabaseManager::wordsContainMultiLetters(
    const std::vector<std::string>& letterGroups, int count, const std::vector<std::string>& boardLetters) {
    std::vector<std::vector<std::string>> variants = multiLetterVariants(letterGroups, count);
    // Without variants the parentheses in the SQL would be empty, which is a syntax error.
    if (variants.empty())
        return {};
    std::string clauses;
    std::vector<SqlValue> values;
    for (const std::vector<std::string>& variant : variants) {
        if (!clauses.empty())
            clauses += " OR ";
        clauses += sqlFormat("%s LIKE ? ESCAPE '\\'", wordKey);
        // The letters must appear in the variant's order with anything between them: {a, b} gives
        // "%a%b%". The order b, a is covered by a variant of its own.
        std::string pattern;
        for (const std::string& letter : variant) {
            pattern += '%';
            pattern += likeLiteral(letter);
        }
        pattern += '%';
        values.emplace_back(std::move(pattern));
    }
    // Bound last because its "?" comes after all the LIKE clauses.
    values.emplace_back(letterPool(boardLetters));
    // The clauses may be long, so they are not passed through the fixed-size formatter.
    std::string sql =
        sqlFormat("SELECT %s FROM %s WHERE %s = 1 AND (", wordKey, wordsTableName, isPopularKey) + clauses +
        sqlFormat(") AND canCreate(%s, ?) LIMIT 1", wordLettersKey);
    return execute(sql, values);
}

// With ranks e, a, t, the group {t, e, a} and count 1, the six permutations give t, t, e, e, a, a
// with sums 2, 2, 0, 0, 1, 1. Sorting and removing duplicates leaves e, a, t.
std::vector<std::vector<std::string>> DatabaseManager::multiLetterVariants(
    const std::vector<std::string>& letterGroups, int count) {
    // Starts with one open group, so input without a delimiter forms a single group.
    std::vector<std::vector<std::string>> groups(1);
    for (const std::string& element : letterGroups) {
        if (element == delim)
            groups.emplace_back();
        else
            groups.back().push_back(element);
    }
    std::vector<std::pair<int, std::vector<std::string>>> ranked;
    {
        std::shared_lock lock(mutex_);
        for (const std::vector<std::string>& group : groups) {
            for (std::vector<std::string>& variant : getAllVariants(group, count)) {
                int sum = 0;
                for (const std::string& letter : variant) {
                    auto found = std::find(rankedLetters.begin(), rankedLetters.end(), letter);
                    sum +=
                        found == rankedLetters.end() ? -1 : static_cast<int>(found - rankedLetters.begin());
                }
                ranked.emplace_back(sum, std::move(variant));
            }
        }
    }
    // Sorting brings equal pairs next to each other, which unique needs to remove every duplicate.
    std::sort(ranked.begin(), ranked.end());
    ranked.erase(std::unique(ranked.begin(), ranked.end()), ranked.end());
    std::vector<std::vector<std::string>> variants;
    for (auto& [sum, variant] : ranked)
        variants.push_back(std::move(variant));
    return variants;
}

std::string DatabaseManager::findTheMostPopularLetter(const std::vector<std::string>& letters) {
    // A lone letter is returned even if it has no rank. Among several, only ranked ones can win,
    // and "" means none of them is ranked.
    if (letters.size() == 1)
        return letters.front();
    std::shared_lock lock(mutex_);
    for (const std::string& ranked : rankedLetters) {
        if (std::find(letters.begin(), letters.end(), ranked) != letters.end())
            return ranked;
    }
    return "";
}

std::vector<std::vector<std::string>> DatabaseManager::getAllVariants(const std::vector<std::string>& group,
                                                                      int count) {
    std::vector<std::vector<std::string>> variants;
    // Also keeps the loop below from reading past the end of positions.
    if (count < 0 || static_cast<size_t>(count) > group.size())
        return variants;
    std::vector<size_t> positions(group.size());
    // next_permutation reaches all orders only from an ascending start. Positions are permuted
    // instead of letters, so equal letters count separately. The work grows as n!: 5 letters give
    // 120 variants, 8 give 40320.
    std::iota(positions.begin(), positions.end(), 0);
    do {
        std::vector<std::string> variant;
        for (size_t i = 0; i < static_cast<size_t>(count); ++i)
            variant.push_back(group[positions[i]]);
        variants.push_back(std::move(variant));
    } while (std::next_permutation(positions.begin(), positions.end()));
    return variants;
}

int DatabaseManager::maxLetterRank() {
    return stringToInt(firstValue(sqlFormat("SELECT MAX(%s) FROM %s", rankKey, lettersTableName)));
}

// The flag value is excluded, or a single letter carrying it would become the maximum: ranks 1, 2
// and 99 give 2.
int DatabaseManager::maxLetterRankAsFirst() {
    return stringToInt(firstValue(sqlFormat("SELECT MAX(%s) FROM %s WHERE %s != %d", rankAsFirstKey,
                                            lettersTableName, rankAsFirstKey, cannotBeFirstRank)));
}

// SQLite's LIKE ignores the case of ASCII letters by default, so this lookup is looser than the
// exact comparison in letterCanBeFirst.
float DatabaseManager::freqForLettter(const std::string& letter) {
    return stringToFloat(firstValue(
        sqlFormat("SELECT %s FROM %s WHERE %s LIKE ? ESCAPE '\\'", freqKey, lettersTableName, letterKey),
        {likeLiteral(letter)}));
}

bool DatabaseManager::letterCanBeFirst(const std::string& letter) {
    // Only a letter the table holds as it is: one it does not know (a sign of a downloaded word, another
    // case) is on no tile and begins no word.
    const std::string rank = firstValue(
        sqlFormat("SELECT %s FROM %s WHERE %s = ?", rankAsFirstKey, lettersTableName, letterKey), {letter});
    // An empty rank means the letter was not found and is ruled out before the conversion. "3"
    // gives true, "99" and "" give false.
    return !rank.empty() && stringToInt(rank) != cannotBeFirstRank;
}

// Gives "" when no letter has this rank.
std::string DatabaseManager::letterForRankAsFirst(int rankAsFirst) {
    return firstValue(
        sqlFormat("SELECT %s FROM %s WHERE %s == ?", letterKey, lettersTableName, rankAsFirstKey),
        {rankAsFirst});
}

// "" stands for no row as well as for a failed query, so callers cannot tell the two apart.
std::string DatabaseManager::firstValue(const std::string& sql, const std::vector<SqlValue>& values) {
    std::vector<std::string> rows = execute(sql, values);
    return rows.empty() ? std::string() : rows.front();
}

// Returns a copy made under the lock, so the caller's list stays intact through a language switch.
std::vector<std::string> DatabaseManager::getRankedLetters() {
    std::shared_lock lock(mutex_);
    return rankedLetters;
}

// True only for the moment of the call, as a language switch may close the connection right
// afterwards.
bool DatabaseManager::isOpen() {
    std::shared_lock lock(mutex_);
    return database != nullptr;
}
