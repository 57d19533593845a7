/*
 * Keeps typed values by string key in one SQLite table and steps down when its file cannot be
 * used. open() tries the file; if that fails and no other process holds it, the file is moved
 * aside and a fresh one tried, and the last resort is a database in memory. Reads go through
 * lookup() and the prepared select_, writes through store() and upsert_, and each statement must
 * be reset before its next use. Problems are remembered in problem_ and passed to an observer.
 * Connections are opened without SQLite's mutex, so one store must not be used by two threads at
 * once.
 */
#include "engine/platform/KeyValueStore.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Held by pointer so that closeInstance() can destroy the store and a later instance() open it
// again.
std::unique_ptr<KeyValueStore>& sharedStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

// Kept apart from the store, so an observer can be set before the store is opened and outlasts
// closeInstance().
std::function<void(const std::string&)>& sharedObserver() {
    static std::function<void(const std::string&)> observer;
    return observer;
}

bool pathExists(const std::string& path) {
    std::error_code error;
    // Looks at a symbolic link itself, so a dangling link still counts as present. A path that
    // cannot be examined counts as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// The store file's name with ".damaged-" and the UTC time, and "-2", "-3" ... for a second one within the
// same second.
std::string damagedName(const std::string& path) {
    const std::time_t now = static_cast<std::time_t>(Clock::instance().wallSeconds());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string name = path + ".damaged-" + stamp;
    std::string candidate = name;
    // The "-wal" name is checked too because moveAside() moves the journal first: a move that
    // failed halfway may have left only a journal under this name, and rename would replace it.
    for (int copy = 2; pathExists(candidate) || pathExists(candidate + "-wal"); ++copy)
        candidate = name + "-" + std::to_string(copy);
    return candidate;
}

// Moves the store file with its -wal and -shm to the damaged name. A journal left behind would be read into
// the fresh file, so failing to move one fails the whole move.
bool moveAside(const std::string& path, std::string& movedTo, std::string& failure) {
    movedTo = damagedName(path);
    // The store file comes last, so when a journal cannot be moved the store file is still in its
    // place.
    for (const char* companion : {"-wal", "-shm", ""}) {
        const std::string from = path + companion;
        if (!pathExists(from))
            continue;
        std::error_code error;
        std::filesystem::rename(from, movedTo + companion, error);
        if (error) {
            failure = "cannot move " + from + " aside: " + error.message();
            return false;
        }
    }
    return true;
}

std::string describe(sqlite3* database, const std::string& what) {
    // SQLite leaves no handle at all when it cannot allocate one, hence the null case.
    return what + ": " + (database ? sqlite3_errmsg(database) : "out of memory");
}

// Steps a statement to completion; true when it finished without an error.
bool runToEnd(sqlite3_stmt* statement) {
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    // Resetting makes the statement ready for new bindings. The step's code is already saved, so
    // it still decides the answer.
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
}

bool execute(sqlite3* database, const char* sql, std::string& failure) {
    char* message = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    failure = std::string(sql) + ": " + (message ? message : sqlite3_errmsg(database));
    // The message was allocated by SQLite and must go back to it; null is accepted.
    sqlite3_free(message);
    return false;
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
    auto& store = sharedStore();
    if (!store) {
        store = open(FileUtils::instance().getWritablePath() + kFileName);
        // The observer is attached after opening, and setProblemObserver() at once repeats any
        // problem met while opening.
        if (sharedObserver())
            store->setProblemObserver(sharedObserver());
    }
    return *store;
}

void KeyValueStore::setSharedProblemObserver(std::function<void(const std::string&)> observer) {
    sharedObserver() = std::move(observer);
    if (sharedStore())
        sharedStore()->setProblemObserver(sharedObserver());
}

// References obtained from instance() are dead after this; the next instance() call opens the file
// anew.
void KeyValueStore::closeInstance() {
    sharedStore().reset();
}

// Always returns a store, never null. Callers learn of a fallback from problem_, and persistent_
// is set only on the two paths that end with an open file.
std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& path) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    std::string failure;
    if (store->openFile(path, failure)) {
        store->persistent_ = true;
        return store;
    }
    // A file another process holds locked is not damaged: it stays where it is.
    const int code = store->database_ ? sqlite3_errcode(store->database_) : SQLITE_NOMEM;
    const bool inUse = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    // Closing must neither fold the journal into the damaged file nor delete it: both are kept as found.
    if (store->database_)
        sqlite3_db_config(store->database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The error code had to be read before this call, which gives up the connection. It also
    // clears the pointers for the next attempt.
    store->closeDatabase();
    std::string movedTo;
    // When no file exists, for instance because its folder is missing, there is nothing to move
    // and the store goes straight to memory.
    if (!inUse && pathExists(path)) {
        std::string moveFailure;
        if (moveAside(path, movedTo, moveFailure)) {
            std::string freshFailure;
            if (store->openFile(path, freshFailure)) {
                store->persistent_ = true;
                store->problem_ = "key-value store " + path + " was damaged (" + failure +
                                  "); moved aside to " + movedTo + " and a fresh store opened";
                return store;
            }
            // The failed connection is closed here because openMemory() overwrites database_.
            store->closeDatabase();
            failure += "; moved aside to " + movedTo + ", then " + freshFailure;
        } else {
            failure += "; " + moveFailure;
        }
    }
    store->openMemory();
    if (inUse) {
        store->problem_ = "key-value store " + path +
                          " is held by another process, values kept in memory only (" + failure + ")";
        return store;
    }
    store->problem_ = "no key-value store file can be made in " +
                      std::filesystem::path(path).parent_path().string() + ", values kept in memory only (" +
                      failure + ")";
    return store;
}

KeyValueStore::~KeyValueStore() {
    closeDatabase();
}

// On failure the connection is left as it is: open() still needs its error code and then closes
// it.
bool KeyValueStore::openFile(const std::string& path, std::string& failure) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &database_, flags, nullptr) != SQLITE_OK) {
        failure = describe(database_, "open");
        return false;
    }
    // Another process's lock is waited out for up to 2000 ms before SQLite answers SQLITE_BUSY.
    sqlite3_busy_timeout(database_, 2000);
    // quick_check reads every page, so a damaged file is found now rather than at a random later read.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(database_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        failure = describe(database_, "check");
        return false;
    }
    // A sound database gives a single row holding "ok"; otherwise the rows describe what was
    // found.
    bool healthy = sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    if (!healthy)
        failure = describe(database_, "check");
    sqlite3_finalize(check);
    if (!healthy)
        return false;
    // With a write-ahead log, FULL syncs the log at each commit, so a write that reported success
    // should survive a power cut. The first step that fails ends the chain and leaves its text in
    // failure.
    return execute(database_, "PRAGMA journal_mode=WAL", failure) &&
           execute(database_, "PRAGMA synchronous=FULL", failure) && prepare(failure);
}

// If even this fails, the statements stay null: reads then give their defaults and writes return
// false.
void KeyValueStore::openMemory() {
    std::string failure;
    if (sqlite3_open_v2(":memory:", &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        !prepare(failure)) {
        closeDatabase();
    }
}

bool KeyValueStore::prepare(std::string& failure) {
    // The value column has no declared type, so SQLite keeps each value in the type it was bound
    // with. The getters rely on that when they check the type.
    if (!execute(database_,
                 "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                 failure)) {
        return false;
    }
    if (sqlite3_prepare_v2(database_, "SELECT value FROM data WHERE key = ?1", -1, &select_, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(database_,
                           "INSERT INTO data(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &upsert_, nullptr) != SQLITE_OK) {
        failure = describe(database_, "prepare");
        return false;
    }
    return true;
}

void KeyValueStore::closeDatabase() {
    // Statements go first because sqlite3_close refuses while any are open. Finalizing null does
    // nothing, so a half-opened or already closed store can pass through here.
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    select_ = upsert_ = nullptr;
    if (database_)
        sqlite3_close(database_);
    database_ = nullptr;
}

void KeyValueStore::setProblemObserver(std::function<void(const std::string&)> observer) {
    observer_ = std::move(observer);
    // A problem from before the observer was set is delivered now, so a failure during open() is
    // not lost.
    if (observer_ && !problem_.empty())
        observer_(problem_);
}

void KeyValueStore::report(const std::string& problem) const {
    // Only the latest problem is kept; an earlier one is overwritten.
    problem_ = problem;
    if (observer_)
        observer_(problem_);
}

// Leaves the statement on the key's row, or returns nullptr (statement reset) when there is none.
sqlite3_stmt* KeyValueStore::lookup(const std::string& key) const {
    if (!select_)
        return nullptr;
    // The binding outlives this call, so SQLite makes its own copy of the key. Binding fails on a
    // statement still standing on a row, which is why each getter resets it when done.
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int code = sqlite3_step(select_);
    if (code == SQLITE_ROW)
        return select_;
    // A read error looks like a missing key to the caller, who gets the default; only the report
    // tells them apart.
    if (code != SQLITE_DONE)
        report(describe(database_, "read " + key));
    sqlite3_reset(select_);
    return nullptr;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    sqlite3_stmt* row = lookup(key);
    if (!row)
        return defaultValue;
    int result = defaultValue;
    // Only a stored integer counts: the text "12" or the double 2.0 under this key gives the
    // default.
    if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(row, 0);
        // Stored integers have 64 bits. One that does not fit, such as 2147483648, gives the
        // default instead of being cut down.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            result = static_cast<int>(value);
        }
    }
    sqlite3_reset(row);
    return result;
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) const {
    sqlite3_stmt* row = lookup(key);
    if (!row)
        return defaultValue;
    int type = sqlite3_column_type(row, 0);
    // An integer is accepted as well, so a stored 3 reads as 3.0; text and blobs give the default.
    double result =
        (type == SQLITE_FLOAT || type == SQLITE_INTEGER) ? sqlite3_column_double(row, 0) : defaultValue;
    sqlite3_reset(row);
    return result;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    sqlite3_stmt* row = lookup(key);
    if (!row)
        return defaultValue;
    std::string result = defaultValue;
    if (sqlite3_column_type(row, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        // The length is taken after the text, as SQLite asks, and passed on explicitly, so zero
        // bytes inside the string are kept.
        result.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    }
    // The text pointer dies with this reset, so the copy has to be made first.
    sqlite3_reset(row);
    return result;
}

Bytes KeyValueStore::getDataForKey(const std::string& key, const Bytes& defaultValue) const {
    sqlite3_stmt* row = lookup(key);
    if (!row)
        return defaultValue;
    Bytes result = defaultValue;
    if (sqlite3_column_type(row, 0) == SQLITE_BLOB) {
        // SQLite gives a null pointer for an empty blob; with length 0 the result is then empty,
        // not the default.
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(row, 0));
        result.assign(data, data + sqlite3_column_bytes(row, 0));
    }
    sqlite3_reset(row);
    return result;
}

bool KeyValueStore::store(const std::string& key, const std::function<int(sqlite3_stmt*)>& bindValue) {
    if (!upsert_)
        return false;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // A value that could not be bound, for instance one that is too large, must not be stepped, or
    // the key would be written with NULL.
    bool ok = bindValue(upsert_) == SQLITE_OK && runToEnd(upsert_);
    if (!ok)
        report(describe(database_, "write " + key));
    // Drops SQLite's copies of the key and value, which would otherwise stay in memory until the
    // next write.
    sqlite3_clear_bindings(upsert_);
    return ok;
}

bool KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    return store(key, [value](sqlite3_stmt* statement) { return sqlite3_bind_int64(statement, 2, value); });
}

bool KeyValueStore::setDoubleForKey(const std::string& key, double value) {
    return store(key, [value](sqlite3_stmt* statement) { return sqlite3_bind_double(statement, 2, value); });
}

bool KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    // Capturing by reference works because store() calls the function before it returns.
    return store(key, [&value](sqlite3_stmt* statement) {
        return sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()),
                                 SQLITE_TRANSIENT);
    });
}

bool KeyValueStore::setDataForKey(const std::string& key, const Bytes& value) {
    return store(key, [&value](sqlite3_stmt* statement) {
        // A zero-length blob still binds as a blob, not as NULL.
        return value.empty() ? sqlite3_bind_zeroblob(statement, 2, 0)
                             : sqlite3_bind_blob(statement, 2, value.data(), static_cast<int>(value.size()),
                                                 SQLITE_TRANSIENT);
    });
}

}  // namespace engine
