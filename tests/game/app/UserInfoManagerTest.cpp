/*
 * Tests how the player's record is restored at start-up from a local copy and a cloud copy, and
 * how it is saved again. Most tests plant the two copies, call restore and compare the record in
 * memory with the text still in the local store. Restoring is asynchronous: queued work is drained
 * and a manual clock is moved on to reach the answer timeout. Other tests cover an offline or
 * silent service, a record that arrives late, going to the background and a damaged store file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "game/app/DebugLog.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/words/services/PlayServicesHelper.h"
#include "tests/game/support/PlayGamesTestEnvironment.h"

namespace {

// The saved text is compared as a string, so the order of the fields matters as much as their
// values.
const std::string FIRST_SAVE = R"({"level":1,"coins":0,"ruby":0,"anyLetterHintCount":10,"wordHintCount":10,)"
                               R"("refreshLettersHintCount":10,"ownItems":[],"equippedItems":[]})";

// Adds its own name to a shared log each time it is told to refresh, so the log shows both who was
// told and in which order. It keeps a reference, so the log has to outlive it.
struct RecordingListener : GameDataProtocol {
    RecordingListener(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void refreshGameData() override { log_.push_back(name_); }
    std::vector<std::string>& log_;
    std::string name_;
};

class UserInfoManagerTest : public game_testing::PlayGamesTest {
  protected:
    // The manager is a singleton, so it is reset here to keep its record and listeners out of the
    // next test.
    void TearDown() override {
        UserInfoManager::resetInstance();
        PlayGamesTest::TearDown();
    }

    // Writes straight to the store without going through UserInfoManager, which lets a test plant
    // text that does not parse.
    static void storeLocal(const std::string& text) {
        UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::gameData,
                                                         engine::bytesFromString(text));
    }
    static std::string storedLocal() {
        return engine::stringFromBytes(
            UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameData, {}));
    }

    // Restores with the three listeners registered in reverse order; answers what they heard and how often
    // the callback ran.
    int restore(std::vector<std::string>& told) {
        // The listeners live on this stack frame while the manager keeps plain pointers to them,
        // which is why all three slots are cleared before returning.
        RecordingListener equipment(told, "equipment"), hint(told, "hint"), money(told, "money");
        UserInfoManager* manager = UserInfoManager::getInstance();
        manager->setGameDataListener(GameDataListener::equipment, &equipment);
        manager->setGameDataListener(GameDataListener::hint, &hint);
        manager->setGameDataListener(GameDataListener::money, &money);
        int callbacks = 0;
        manager->loadGameDataAsync([&] { ++callbacks; });
        drain();
        // The first drain lets the service answer. Time then moves on by the whole timeout and the
        // queue is drained again, so a returned count of 1 also shows that the timeout does not
        // run the callback a second time.
        clock_->advanceSeconds(PlayServicesHelper::ANSWER_TIMEOUT_SECONDS);
        drain();
        for (auto slot : {GameDataListener::money, GameDataListener::hint, GameDataListener::equipment}) {
            manager->setGameDataListener(slot, nullptr);
        }
        return callbacks;
    }
};

TEST_F(UserInfoManagerTest, EmptyStoreGivesDefaultsAndTheFirstSaveText) {
    std::vector<std::string> told;
    EXPECT_EQ(restore(told), 1);
    GameData* record = UserInfoManager::getInstance()->gameData();
    EXPECT_EQ(record->getLevel(), 1);
    EXPECT_EQ(record->getInt(GameDataType::wordHintCount), 10);
    // Nothing was stored before this call, so the text compared next was written by this save.
    UserInfoManager::getInstance()->saveGameData(false);
    EXPECT_EQ(storedLocal(), FIRST_SAVE);
}

// One cloud copy to set against a local record with level 8 and 80 coins. The differing coins tell
// which copy won even when the levels are equal.
struct RestoreCase {
    std::string name;
    std::optional<std::string> remote;
    int expectedLevel;
    int expectedCoins;
};

void PrintTo(const RestoreCase& each, std::ostream* out) {
    *out << each.name;
}

// Keeps the helpers of UserInfoManagerTest and adds a parameter; the base is already a test
// fixture, so only the parameter interface is mixed in.
class UserInfoRestoreTest : public UserInfoManagerTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(UserInfoRestoreTest, CloudCopyReplacesTheLocalOneWhenItIsAtLeastAsFar) {
    storeLocal(R"({"level":8,"coins":80})");
    // Without a value no cloud save is planted at all, which is a different case from one that
    // cannot be parsed.
    if (GetParam().remote)
        putSavedGame("other_device", *GetParam().remote, 100'000);

    std::vector<std::string> told;
    EXPECT_EQ(restore(told), 1);
    // They were registered as equipment, hint, money, so the order heard here follows the slots
    // and not the registration.
    EXPECT_EQ(told, (std::vector<std::string>{"money", "hint", "equipment"}));
    GameData* record = UserInfoManager::getInstance()->gameData();
    EXPECT_EQ(record->getLevel(), GetParam().expectedLevel);
    EXPECT_EQ(record->getInt(GameDataType::coins), GetParam().expectedCoins);
    EXPECT_EQ(storedLocal(), R"({"level":8,"coins":80})") << "a restored record waits for the next save";
}

// A tie goes to the cloud: level 8 against 8 ends with 5 coins, while a cloud level of 7 leaves
// the local 80. The last text names level 99 but lacks its closing brace, and it is dropped as a
// whole instead of being read up to the break.
INSTANTIATE_TEST_SUITE_P(Cases, UserInfoRestoreTest,
                         ::testing::Values(RestoreCase{"remote_equal", R"({"level":8,"coins":5})", 8, 5},
                                           RestoreCase{"remote_higher", R"({"level":9,"coins":5})", 9, 5},
                                           RestoreCase{"remote_lower", R"({"level":7,"coins":5})", 8, 80},
                                           RestoreCase{"remote_absent", std::nullopt, 8, 80},
                                           RestoreCase{"remote_unparsable", "{\"level\":99", 8, 80}));

TEST_F(UserInfoManagerTest, UnparsableLocalTextGivesDefaultsAndIsOverwritten) {
    storeLocal("{\"level\":");
    std::vector<std::string> told;
    restore(told);
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 1);
    UserInfoManager::getInstance()->saveGameData(false);
    EXPECT_EQ(storedLocal(), FIRST_SAVE);
}

TEST_F(UserInfoManagerTest, OfflineStartUpKeepsTheLocalRecord) {
    storeLocal(R"({"level":4})");
    putSavedGame("other_device", R"({"level":40})", 100'000);
    // The cloud holds level 40 and would win online. Offline the local level 4 stays, yet the
    // callback still runs once and all three listeners are told.
    plugin().setOffline(true);
    std::vector<std::string> told;
    EXPECT_EQ(restore(told), 1);
    EXPECT_EQ(told.size(), 3u);
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 4);
}

TEST_F(UserInfoManagerTest, ANeverAnsweringServiceStillEndsTheRestore) {
    storeLocal(R"({"level":4})");
    UserInfoManager* manager = UserInfoManager::getInstance();
    int callbacks = 0;
    manager->loadGameDataAsync([&] { ++callbacks; });
    // Cuts off the answer to the request just made. This has to come before the drain, which could
    // otherwise deliver it; the restore then stays open until the timeout.
    plugin().setListener(nullptr);
    drain();
    EXPECT_EQ(callbacks, 0);
    clock_->advanceSeconds(PlayServicesHelper::ANSWER_TIMEOUT_SECONDS);
    drain();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(manager->gameData()->getLevel(), 4);
}

TEST_F(UserInfoManagerTest, ALateCloudRecordIsTakenOnlyWhenItIsFurther) {
    struct Case {
        int cloudLevel;
        bool taken;
    };
    // The rule is stricter than at start-up: there a cloud record of equal level wins, here level
    // 4 against 4 is refused and only 9 is taken.
    for (const Case& each : {Case{9, true}, Case{4, false}, Case{3, false}}) {
        SCOPED_TRACE(each.cloudLevel);
        // All passes share one fixture, so each needs a new manager and a newly planted local
        // record.
        UserInfoManager::resetInstance();
        storeLocal(R"({"level":4})");
        UserInfoManager* manager = UserInfoManager::getInstance();
        manager->loadGameDataAsync(nullptr);
        plugin().setListener(nullptr);
        drain();
        clock_->advanceSeconds(PlayServicesHelper::ANSWER_TIMEOUT_SECONDS);
        drain();
        // The restore must have ended with the local record first, or the record delivered below
        // would not be a late one.
        ASSERT_EQ(manager->gameData()->getLevel(), 4);

        std::vector<std::string> told;
        RecordingListener money(told, "money");
        manager->setGameDataListener(GameDataListener::money, &money);
        const std::string contents = R"({"level":)" + std::to_string(each.cloudLevel) + R"(,"coins":7})";
        const engine::SavedGame game{"other", engine::bytesFromString(contents), 100'000};
        // The plugin no longer has a listener, so the late answer is handed to the helper
        // directly: the saved game first, then a null game.
        manager->playServicesHelper()->onLoadGameData(&game, "");
        manager->playServicesHelper()->onLoadGameData(nullptr, "");
        EXPECT_EQ(manager->takeLateCloudRecord(), each.taken);
        EXPECT_EQ(manager->gameData()->getLevel(), each.taken ? each.cloudLevel : 4);
        EXPECT_EQ(told.size(), each.taken ? 1u : 0u);
        EXPECT_FALSE(manager->takeLateCloudRecord()) << "a record is offered once";
        // The listener is a local of the loop body and is about to be destroyed, so its slot is
        // emptied first.
        manager->setGameDataListener(GameDataListener::money, nullptr);
    }
}

TEST_F(UserInfoManagerTest, GoingToTheBackgroundStoresAndUploads) {
    std::vector<std::string> told;
    restore(told);
    UserInfoManager* manager = UserInfoManager::getInstance();
    // Level 15 is set only in memory, so finding it later in the store and in the uploaded file
    // shows that both were written by going to the background.
    manager->gameData()->setInt(GameDataType::level, 15);
    manager->applicationDidEnterBackground();
    drain();
    GameData stored;
    stored.loadFromData(UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameData, {}));
    EXPECT_EQ(stored.getLevel(), 15);

    // The upload is checked in the plugin's own directory, under the file name it derives from the
    // device name, and must match the record byte for byte.
    const std::string savedGameFile =
        plugin().cloudDirectory() +
        engine::PlayGamesPlugin::fileNameFor(manager->playServicesHelper()->getDeviceName());
    engine::Bytes uploaded;
    ASSERT_TRUE(engine::FileUtils::readFile(savedGameFile, uploaded));
    EXPECT_EQ(uploaded, manager->gameData()->getData());
}

// A store file that cannot be read is the first launch of a fresh store: the cloud copy is taken, and the
// next save lasts.
TEST_F(UserInfoManagerTest, ADamagedStoreIsReportedAndTheCloudRecordLastsInAFreshOne) {
    const std::string folder = engine::FileUtils::instance().getWritablePath();
    relaunch();
    // Replaces the store file with 5000 equal bytes. The log sink is set before restore because
    // the message about the damage is expected while restore runs.
    std::ofstream(folder + engine::KeyValueStore::kFileName, std::ios::binary) << std::string(5000, '\x5a');
    putSavedGame("other_device", R"({"level":7,"coins":70})", 100'000);
    std::vector<std::string> logged;
    setDebugLogSink(
        [&logged](const std::string& tag, const std::string& text) { logged.push_back(tag + ": " + text); });

    std::vector<std::string> told;
    EXPECT_EQ(restore(told), 1);
    // The sink refers to the local vector logged, so it is removed as soon as restore is over.
    setDebugLogSink(nullptr);
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 7);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("KeyValueStore: key-value store " + folder), std::string::npos) << logged[0];
    // Other events may have been recorded as well; only those of this category are counted, and
    // there must be exactly one.
    std::vector<engine::AnalyticsRecord> reported;
    for (const auto& event : events()) {
        if (event.category == "ImpossibleError")
            reported.push_back(event);
    }
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].action, "KeyValueStore");
    EXPECT_NE(reported[0].label.find("was damaged"), std::string::npos) << reported[0].label;

    // Saving and then relaunching shows that the store which replaced the damaged one really keeps
    // data.
    UserInfoManager::getInstance()->saveGameData(false);
    relaunch();
    GameData stored;
    ASSERT_TRUE(stored.loadFromData(engine::bytesFromString(storedLocal())));
    EXPECT_EQ(stored.getLevel(), 7);
    EXPECT_EQ(stored.getInt(GameDataType::coins), 70);
    int damagedCopies = 0;
    // rfind with position 0 tests whether the name starts with the prefix, and the result adds 0
    // or 1. One copy after two relaunches means that the new store was not taken for damaged in
    // its turn.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        damagedCopies += entry.path().filename().string().rfind("keyvalue.db.damaged-", 0) == 0;
    EXPECT_EQ(damagedCopies, 1);
}

}  // namespace
