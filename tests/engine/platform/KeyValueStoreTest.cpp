/*
 * Checks the store through its public calls: typed values are set under string keys and read back,
 * either from the same store or from a second one opened on the same file after the first has
 * closed. Reads pass a default that differs from the stored value where the two could be confused,
 * so a missing value can't pass for a stored one. The last test uses the process-wide instance,
 * which has to be closed around each change of folder or check of the file.
 */
#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/platform/FileUtils.h"
#include "tests/engine/support/TemporaryDirectory.h"

namespace engine {
namespace {

class KeyValueStoreTest : public ::testing::Test {
  protected:
    // Each call opens the same file, so a test sees what reached the disk by letting one store go
    // before it opens the next.
    std::unique_ptr<KeyValueStore> openStore() { return KeyValueStore::open(path_); }

    testing::TemporaryDirectory directory_;
    std::string path_ = directory_.file("store.db");
};

TEST_F(KeyValueStoreTest, AbsentKeysGiveTheCallersDefault) {
    auto store = openStore();
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->problem(), "");
    EXPECT_EQ(store->getIntegerForKey("livesCountKey", 5), 5);
    EXPECT_EQ(store->getDoubleForKey("someTime", 0.5), 0.5);
    EXPECT_EQ(store->getStringForKey("name", "none"), "none");
    EXPECT_EQ(store->getDataForKey("blob", bytesFromString("dflt")), bytesFromString("dflt"));
}

TEST_F(KeyValueStoreTest, EveryTypeSurvivesReopeningExactly) {
    // The explicit length keeps the zero byte and the "b"; built from the bare literal, the string
    // would end after "a".
    const std::string textWithNul("a\0b", 3);
    const Bytes binary = {0, 1, 2, 255, 0, 128};
    {
        // The inner scope closes this store, so the reads below can't be answered from its memory.
        auto store = openStore();
        EXPECT_TRUE(store->setIntegerForKey("int.max", std::numeric_limits<int>::max()));
        EXPECT_TRUE(store->setIntegerForKey("int.min", std::numeric_limits<int>::min()));
        EXPECT_TRUE(store->setIntegerForKey("int.minusOne", -1));
        EXPECT_TRUE(store->setDoubleForKey("double.seconds", 1767225600.0));
        EXPECT_TRUE(store->setDoubleForKey("double.fraction", -0.1));
        EXPECT_TRUE(store->setStringForKey("string.unicode", "Ёжик café"));
        EXPECT_TRUE(store->setStringForKey("string.nul", textWithNul));
        EXPECT_TRUE(store->setStringForKey("string.empty", ""));
        EXPECT_TRUE(store->setDataForKey("bytes.binary", binary));
        EXPECT_TRUE(store->setDataForKey("bytes.empty", {}));
    }
    auto store = openStore();
    EXPECT_EQ(store->getIntegerForKey("int.max", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getIntegerForKey("int.min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getIntegerForKey("int.minusOne", 7), -1);
    EXPECT_EQ(store->getDoubleForKey("double.seconds", 0), 1767225600.0);
    EXPECT_EQ(store->getDoubleForKey("double.fraction", 0), -0.1);
    EXPECT_EQ(store->getStringForKey("string.unicode", ""), "Ёжик café");
    EXPECT_EQ(store->getStringForKey("string.nul", ""), textWithNul);
    // A stored empty string is a value, not an absent key, so the default must not come back. The
    // empty bytes below follow the same rule.
    EXPECT_EQ(store->getStringForKey("string.empty", "default"), "");
    EXPECT_EQ(store->getDataForKey("bytes.binary", {}), binary);
    EXPECT_EQ(store->getDataForKey("bytes.empty", bytesFromString("default")), Bytes());
}

TEST_F(KeyValueStoreTest, OverwritingReplacesTheValue) {
    auto store = openStore();
    store->setIntegerForKey("k", 1);
    store->setIntegerForKey("k", 2);
    EXPECT_EQ(store->getIntegerForKey("k", 0), 2);
    // The key changes type here: the new text takes the place of the integer.
    store->setStringForKey("k", "now text");
    EXPECT_EQ(store->getStringForKey("k", ""), "now text");
}

// No value is parsed or cut to fit another type: the text "12" isn't the integer 12, and 2.5 isn't
// read as 2. The one widening allowed is an integer read as a double, which gives 12.0.
TEST_F(KeyValueStoreTest, ReadingAnotherTypeGivesTheDefault) {
    auto store = openStore();
    store->setStringForKey("text", "12");
    store->setIntegerForKey("int", 12);
    store->setDoubleForKey("double", 2.5);
    store->setDataForKey("bytes", bytesFromString("12"));

    EXPECT_EQ(store->getIntegerForKey("text", -1), -1);
    EXPECT_EQ(store->getIntegerForKey("double", -1), -1);
    EXPECT_EQ(store->getIntegerForKey("bytes", -1), -1);
    EXPECT_EQ(store->getStringForKey("int", "d"), "d");
    EXPECT_EQ(store->getStringForKey("bytes", "d"), "d");
    EXPECT_EQ(store->getDataForKey("text", {}), Bytes());
    EXPECT_EQ(store->getDoubleForKey("text", -1), -1);
    EXPECT_EQ(store->getDoubleForKey("int", -1), 12.0);
}

TEST_F(KeyValueStoreTest, KeysAreDataNotSql) {
    auto store = openStore();
    // If the key were pasted into a statement, its quote would end the literal early and the rest
    // would run as SQL.
    const std::string hostile = "x'); DROP TABLE data; --";
    store->setStringForKey(hostile, "kept");
    store->setIntegerForKey("other", 3);
    EXPECT_EQ(store->getStringForKey(hostile, ""), "kept");
    EXPECT_EQ(store->getIntegerForKey("other", 0), 3);
    // Had the key been cut at its quote, the value would be found under "x".
    EXPECT_EQ(store->getStringForKey("x", "absent"), "absent");
}

TEST_F(KeyValueStoreTest, SharedInstanceLivesInTheWritableDirectory) {
    FileUtils::instance().setWritablePath(directory_.path());
    // Drops an instance opened by an earlier test, which would keep its old folder.
    KeyValueStore::closeInstance();
    KeyValueStore::instance().setIntegerForKey("soundOnKey", 0);
    KeyValueStore::closeInstance();
    EXPECT_TRUE(std::filesystem::exists(directory_.file(KeyValueStore::kFileName)));
    // The stored 0 differs from the default 1, so it must have come from the file.
    EXPECT_EQ(KeyValueStore::instance().getIntegerForKey("soundOnKey", 1), 0);
    // The temporary folder goes away with the test, so the instance must not stay open on a file
    // inside it.
    KeyValueStore::closeInstance();
}

}  // namespace
}  // namespace engine
