// A store file that cannot be used is moved aside for a fresh one; only a folder where no file can be made
// leaves the values in memory.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/engine/support/TemporaryDirectory.h"

namespace engine {
namespace {

// 2026-01-01 00:00:00 UTC.
constexpr int64_t kNewYearMilliseconds = 1767225600000;

// A path that can't be opened gives an empty string, the same as an empty file, so comparisons
// here are only telling when the expected text isn't empty.
std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on. An existing file is cut to nothing first.
void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A healthy store of several pages, closed.
void writeFullStore(const std::string& path) {
    // 400 values of 200 bytes make 80,000 bytes of text, about twenty pages of 4096 bytes, so
    // cutting or overwriting part of the file hits stored rows. The store closes when it leaves
    // scope, before the caller damages the file.
    auto store = KeyValueStore::open(path);
    for (int i = 0; i < 400; ++i)
        store->setStringForKey("key" + std::to_string(i), std::string(200, 'v'));
}

// Fixes the clock, because the name a damaged file is moved to carries the time of the move and
// the tests spell that name out.
class KeyValueStoreDamageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::instance().setSource(std::make_shared<ManualClockSource>(kNewYearMilliseconds, 0));
    }
    // The clock is shared by the whole process, so the manual source must not outlive the test.
    void TearDown() override { Clock::instance().setSource(nullptr); }

    // The next two members are built from this one in order of declaration, so the three must keep
    // this order.
    testing::TemporaryDirectory directory_;
    std::string path_ = directory_.file("keyvalue.db");
    // The suffix is kNewYearMilliseconds written as a UTC time; the two have to change together.
    std::string damaged_ = path_ + ".damaged-20260101T000000Z";
};

// One kind of damage. The name ends up in the test's name, so it must be letters, digits or
// underscores; make is a plain function pointer, so its lambdas can't capture anything.
struct DamagedFile {
    const char* name;
    void (*make)(const std::string& path);
};

class DamagedStoreTest : public KeyValueStoreDamageTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedStoreTest, IsMovedAsideWithItsJournalAndAFreshStoreHoldsTheNextSave) {
    GetParam().make(path_);
    // Journals of the damaged file must not be read into the fresh one.
    write(path_ + "-wal", "old journal");
    write(path_ + "-shm", "old index");
    // Both facts are taken before the open, which moves whatever is at the path.
    const bool isFolder = std::filesystem::is_directory(path_);
    const std::string before = isFolder ? "" : contents(path_);

    std::vector<std::string> told;
    {
        auto store = KeyValueStore::open(path_);
        // The observer is set only after the open has met the damage, so the expected report shows
        // that a problem found earlier is still handed to a late observer.
        store->setProblemObserver([&told](const std::string& problem) { told.push_back(problem); });
        EXPECT_TRUE(store->isPersistent()) << store->problem();
        EXPECT_TRUE(store->setDataForKey("gameDataKey", bytesFromString(R"({"level":2})")));
    }
    // One report for the whole life of the store: neither the save nor the close adds another.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(path_ + " was damaged"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find(damaged_), std::string::npos) << told[0];

    // The first store has closed with its scope, so this open reads the file back from disk. The
    // empty problem shows that the damage isn't reported again once a fresh file is in place.
    auto reopened = KeyValueStore::open(path_);
    EXPECT_TRUE(reopened->isPersistent());
    EXPECT_EQ(reopened->problem(), "");
    EXPECT_EQ(reopened->getDataForKey("gameDataKey", {}), bytesFromString(R"({"level":2})"));

    EXPECT_EQ(std::filesystem::is_directory(damaged_), isFolder);
    if (!isFolder) {
        EXPECT_EQ(contents(damaged_), before);
    }
    // The journal's suffix comes after the damage stamp, so the moved file and its journal still
    // match as a pair under SQLite's naming.
    EXPECT_EQ(contents(damaged_ + "-wal"), "old journal");
    EXPECT_TRUE(std::filesystem::exists(damaged_ + "-shm")) << "its index moves with it";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         ::testing::Values(DamagedFile{"RandomBytes",
                                                       [](const std::string& path) {
                                                           // The fixed seed gives the same bytes on each run,
                                                           // so a failure can be repeated.
                                                           std::mt19937 random(20260101);
                                                           std::string bytes(20000, '\0');
                                                           for (char& byte : bytes)
                                                               byte = static_cast<char>(random());
                                                           write(path, bytes);
                                                       }},
                                           DamagedFile{"Truncated",
                                                       [](const std::string& path) {
                                                           writeFullStore(path);
                                                           std::filesystem::resize_file(
                                                               path, std::filesystem::file_size(path) / 2);
                                                       }},
                                           DamagedFile{"HeaderOnly",
                                                       [](const std::string& path) {
                                                           writeFullStore(path);
                                                           // An SQLite header is 100 bytes long, so the file
                                                           // still begins like a database but the rest of its
                                                           // first page is gone.
                                                           std::filesystem::resize_file(path, 100);
                                                       }},
                                           DamagedFile{"DamagedPages",
                                                       [](const std::string& path) {
                                                           writeFullStore(path);
                                                           // Opening for both reading and writing keeps the
                                                           // present contents; writing alone would empty the
                                                           // file.
                                                           std::fstream file(path, std::ios::binary |
                                                                                       std::ios::in |
                                                                                       std::ios::out);
                                                           // With 4096-byte pages this leaves the first page
                                                           // whole and spoils the second, so the header alone
                                                           // doesn't give the damage away.
                                                           file.seekp(4096);
                                                           file << std::string(3000, '\x01');
                                                       }},
                                           DamagedFile{"Folder",
                                                       [](const std::string& path) {
                                                           // A folder stands where the file should be. With a
                                                           // file inside, it can't be removed as an empty
                                                           // folder could, but a rename takes it whole.
                                                           std::filesystem::create_directory(path);
                                                           write(path + "/inside", "kept");
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clock stands still, so both moves get the same stamp; the second must take "-2" instead of
// replacing the first copy.
TEST_F(KeyValueStoreDamageTest, ASecondDamageInTheSameSecondKeepsTheFirstCopy) {
    write(path_, "first damage");
    // Opening is enough to move the file aside, and the reset closes the fresh store that took its
    // place.
    KeyValueStore::open(path_).reset();
    std::filesystem::remove(path_);
    write(path_, "second damage");
    EXPECT_TRUE(KeyValueStore::open(path_)->isPersistent());
    EXPECT_EQ(contents(damaged_), "first damage");
    EXPECT_EQ(contents(damaged_ + "-2"), "second damage");
}

TEST_F(KeyValueStoreDamageTest, AFileHeldByAnotherProcessStaysInPlace) {
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
    // The open exclusive transaction keeps the file locked until the holder closes. A second
    // connection in this process stands in for another process, since SQLite locks between
    // connections too.
    ASSERT_EQ(sqlite3_exec(holder, "CREATE TABLE t(x); BEGIN EXCLUSIVE; INSERT INTO t VALUES(1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    auto store = KeyValueStore::open(path_);
    EXPECT_FALSE(store->isPersistent());
    EXPECT_NE(store->problem().find("held by another process"), std::string::npos) << store->problem();
    // A locked file may be perfectly healthy, so it must not be moved from under its holder.
    EXPECT_FALSE(std::filesystem::exists(damaged_));
    sqlite3_close(holder);
}

struct UnwritableFolder {
    const char* name;
    void (*make)(const std::string& folder);
};

class UnwritableFolderTest : public KeyValueStoreDamageTest,
                             public ::testing::WithParamInterface<UnwritableFolder> {};

// Neither case relies on permission bits, which wouldn't stop a test run as root.
TEST_P(UnwritableFolderTest, KeepsValuesInMemoryAndNamesTheFolder) {
    const std::string folder = directory_.file("data");
    GetParam().make(folder);
    auto store = KeyValueStore::open(folder + "/keyvalue.db");
    EXPECT_FALSE(store->isPersistent());
    EXPECT_NE(store->problem().find("no key-value store file can be made in " + folder), std::string::npos)
        << store->problem();

    // The default comes back first, which shows the key is unset; the 3 read afterwards can then
    // only come from the set, although no file exists.
    EXPECT_EQ(store->getIntegerForKey("livesCountKey", 5), 5);
    EXPECT_TRUE(store->setIntegerForKey("livesCountKey", 3));
    EXPECT_EQ(store->getIntegerForKey("livesCountKey", 5), 3);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableFolderTest,
                         ::testing::Values(UnwritableFolder{"Missing", [](const std::string&) {}},
                                           UnwritableFolder{"AFile",
                                                            [](const std::string& folder) {
                                                                write(folder, "a file, not a folder");
                                                            }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the shared instance through a damaged, a healthy and again a damaged file, with one
// observer set once. Each closeInstance makes the next instance() open the file anew.
TEST_F(KeyValueStoreDamageTest, TheSharedObserverHearsOfEveryStoreTheSharedInstanceOpens) {
    FileUtils::instance().setWritablePath(directory_.path());
    // An instance left from earlier would still be using its old folder.
    KeyValueStore::closeInstance();
    write(path_, "damaged");
    std::vector<std::string> told;
    KeyValueStore::setSharedProblemObserver([&told](const std::string& problem) { told.push_back(problem); });
    KeyValueStore::instance();
    EXPECT_EQ(told.size(), 1u);

    KeyValueStore::closeInstance();
    KeyValueStore::instance().setIntegerForKey("soundOnKey", 0);
    EXPECT_EQ(told.size(), 1u) << "the fresh store is healthy";

    // The store has to be closed before its files go, and its journals go too, so that nothing of
    // the healthy store is left beside the new damage.
    KeyValueStore::closeInstance();
    std::filesystem::remove(path_);
    std::filesystem::remove(path_ + "-wal");
    std::filesystem::remove(path_ + "-shm");
    write(path_, "damaged again");
    KeyValueStore::instance();
    EXPECT_EQ(told.size(), 2u);

    // The observer refers to a local vector, so it must be removed before the test returns.
    KeyValueStore::setSharedProblemObserver(nullptr);
    KeyValueStore::closeInstance();
}

}  // namespace
}  // namespace engine
