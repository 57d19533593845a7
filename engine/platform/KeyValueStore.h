#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Typed values under string keys, kept in one SQLite table. Every set is committed (WAL, synchronous) before
// it returns, so a kill at any moment loses nothing that was set. A store file that cannot be opened or read
// is moved aside, with its -wal and -shm, as <file>.damaged-<UTC time> and a fresh file takes its place; only
// when no file can be made in its folder does the store keep an empty in-memory table. Either way it says so
// through problem() and the problem observer.
// A key read with another type than the one it holds answers the default (a double read accepts an int).
// Main thread only.
class KeyValueStore {
  public:
    static constexpr const char* kFileName = "keyvalue.db";

    // The game's shared store, opened on first use at the writable directory's kFileName.
    static KeyValueStore& instance();
    // Closes the shared store; the next instance() opens it again (tests and a changed --data-dir use this).
    static void closeInstance();

    // Tells the observer of every problem of the shared store, also of stores instance() opens later, and at
    // once of one the open store has met.
    static void setSharedProblemObserver(std::function<void(const std::string&)> observer);

    // Opens (or creates) a store file; never fails: a damaged file is set aside for a fresh one, and a folder
    // where no file can be made gives a working in-memory store.
    static std::unique_ptr<KeyValueStore> open(const std::string& path);
    ~KeyValueStore();

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getIntegerForKey(const std::string& key, int defaultValue) const;
    double getDoubleForKey(const std::string& key, double defaultValue) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue) const;
    Bytes getDataForKey(const std::string& key, const Bytes& defaultValue) const;

    // Each returns whether the value was committed.
    bool setIntegerForKey(const std::string& key, int value);
    bool setDoubleForKey(const std::string& key, double value);
    bool setStringForKey(const std::string& key, const std::string& value);
    bool setDataForKey(const std::string& key, const Bytes& value);

    // Writes are already durable; kept for callers that flush after each write.
    void flush() {}

    // False when the store fell back to memory (nothing will survive the process).
    bool isPersistent() const { return persistent_; }
    // The last problem met (opening, reading or writing), "" when none.
    const std::string& problem() const { return problem_; }
    // Told of every problem; told at once of one that happened before it was set.
    void setProblemObserver(std::function<void(const std::string&)> observer);

  private:
    KeyValueStore() = default;
    bool openFile(const std::string& path, std::string& failure);
    void openMemory();
    bool prepare(std::string& failure);
    void closeDatabase();
    void report(const std::string& problem) const;

    sqlite3_stmt* lookup(const std::string& key) const;
    bool store(const std::string& key, const std::function<int(sqlite3_stmt*)>& bindValue);

    sqlite3* database_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool persistent_ = false;
    mutable std::string problem_;
    std::function<void(const std::string&)> observer_;
};

}  // namespace engine
