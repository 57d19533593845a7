/*
 * Walks a table of stored settings and checks the key text, the default and the persistence of
 * each one. Every row names the kind of value it holds, and that kind picks the getter and setter
 * pair used for it. The main test reads defaults from an empty store, writes a value to each item,
 * relaunches and reads them all back. A last test covers how an integer is cleared.
 */
#include <gtest/gtest.h>

#include "game/app/UserDefaultsManager.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using game_testing::GameTest;

// One row of the table. The kind decides which accessors the tests call, and intDefault is read
// only for integer rows; the other rows just carry 0.
struct ItemCase {
    UserDefaultsItem item;
    std::string key;
    enum class Kind { integer, real, text, bytes } kind;
    int intDefault;
};

const std::vector<ItemCase> itemCases = {
    {UserDefaultsItem::livesCount, "livesCountKey", ItemCase::Kind::integer, 5},
    {UserDefaultsItem::livesChangeTime, "livesChangeTimeKey", ItemCase::Kind::integer, -1},
    {UserDefaultsItem::levelFirstTime, "levelFirstTimeKey", ItemCase::Kind::integer, -1},
    {UserDefaultsItem::exercisesData, "exercisesDataKey", ItemCase::Kind::bytes, 0},
    {UserDefaultsItem::giftAdLevel, "giftAdLevelKey", ItemCase::Kind::integer, 0},
    {UserDefaultsItem::setBonusContinueLevelTime, "setBonusContinueLevelTimeKey", ItemCase::Kind::real, 0},
    {UserDefaultsItem::homeTipJson, "homeTipJsonKey", ItemCase::Kind::bytes, 0},
    {UserDefaultsItem::gameTipJson, "gameTipJsonKey", ItemCase::Kind::bytes, 0},
    {UserDefaultsItem::rateAppShownFlag, "rateAppShownFlagKey", ItemCase::Kind::integer, 0},
    {UserDefaultsItem::inventorySelectedBookmarkIndex, "inventorySelectedBookmarkIndexKey",
     ItemCase::Kind::integer, 0},
    {UserDefaultsItem::languageGame, "languageGameKey", ItemCase::Kind::integer, -1},
    {UserDefaultsItem::languageApp, "languageAppKey", ItemCase::Kind::integer, -1},
    {UserDefaultsItem::soundOn, "soundOnKey", ItemCase::Kind::integer, 1},
    {UserDefaultsItem::musicOn, "musicOnKey", ItemCase::Kind::integer, 1},
    {UserDefaultsItem::dailyBonusTime, "dailyBonusTimeKey", ItemCase::Kind::integer, -1},
    {UserDefaultsItem::dailyBonusDay, "dailyBonusDayKey", ItemCase::Kind::integer, 0},
    {UserDefaultsItem::dailyBonusSteadyTimestamp, "dailyBonusSteadyTimestampKey", ItemCase::Kind::integer, 0},
    {UserDefaultsItem::dailyQuestJson, "dailyQuestJsonKey", ItemCase::Kind::text, 0},
    {UserDefaultsItem::deviceName, "deviceNameKey", ItemCase::Kind::text, 0},
    {UserDefaultsItem::gameData, "gameDataKey", ItemCase::Kind::bytes, 0},
    {UserDefaultsItem::offeredWordsJson, "offeredWordsJsonKey", ItemCase::Kind::text, 0},
    {UserDefaultsItem::europeanUnion, "europeanUnionKey", ItemCase::Kind::integer, -1},
    {UserDefaultsItem::gdprPersonalized, "gdprPersonalizedKey", ItemCase::Kind::integer, -1},
    {UserDefaultsItem::dailyBonusBootId, "dailyBonusBootIdKey", ItemCase::Kind::text, 0},
};

TEST(UserDefaultsItemTest, KeysByItem) {
    for (const ItemCase& each : itemCases) {
        EXPECT_EQ(userDefaultsItemKey(each.item), each.key) << static_cast<int>(each.item);
    }
    // These numbers have no key, and the lookup answers with an empty text for them. The gap at 19
    // lies inside the range of used values, so a check of the two ends alone would not be enough.
    for (int empty : {-1, 0, 19, 26, 27}) {
        EXPECT_EQ(userDefaultsItemKey(static_cast<UserDefaultsItem>(empty)), "") << empty;
    }
}

using UserDefaultsManagerTest = GameTest;

// The first pass reads each item before it writes it, so the test needs a store in which none of
// these keys is set yet.
TEST_F(UserDefaultsManagerTest, FreshInstallReadsEveryDefaultAndWritesSurviveARelaunch) {
    auto* defaults = UserDefaultsManager::getInstance();
    for (const ItemCase& each : itemCases) {
        switch (each.kind) {
            case ItemCase::Kind::integer:
                EXPECT_EQ(defaults->getIntValue(each.item, each.intDefault), each.intDefault) << each.key;
                // Adding the item's number makes each stored integer different. If two items
                // shared a key, the later write would replace the earlier one and the second pass
                // would fail.
                defaults->setIntValue(each.item, 1000 + static_cast<int>(each.item));
                break;
            case ItemCase::Kind::real:
                EXPECT_EQ(defaults->getDoubleValue(each.item, 0.0), 0.0) << each.key;
                // This value is odd and above 2^24, so a float cannot hold it exactly; a detour
                // through float would show up in the exact comparison below.
                defaults->setDoubleValue(each.item, 1798761599.0);
                break;
            case ItemCase::Kind::text:
                EXPECT_EQ(defaults->getStringValue(each.item, ""), "") << each.key;
                // Cyrillic letters check that multi-byte text comes back unchanged, and the key at
                // the end makes each text unique.
                defaults->setStringValue(each.item, "текст " + each.key);
                break;
            case ItemCase::Kind::bytes:
                EXPECT_TRUE(defaults->getDataValue(each.item, {}).empty()) << each.key;
                // The length 7 is given because the data holds a zero byte: without it the string
                // would end after the five characters before that byte. Reading all seven back
                // shows that the bytes are not handled as zero-terminated text.
                defaults->setDataValue(each.item, engine::bytesFromString(std::string("{\"k\":\0}", 7)));
                break;
        }
    }

    // What follows has to come from storage that outlasts the relaunch. The pointer taken at the
    // start is used again below, so the test relies on the manager object staying in place.
    relaunch();
    for (const ItemCase& each : itemCases) {
        switch (each.kind) {
            case ItemCase::Kind::integer:
                // The default is passed again on purpose: a lost value would come back as
                // intDefault, which is below 1000 in all rows and so cannot pass for the stored
                // number.
                EXPECT_EQ(defaults->getIntValue(each.item, each.intDefault),
                          1000 + static_cast<int>(each.item));
                break;
            case ItemCase::Kind::real:
                EXPECT_EQ(defaults->getDoubleValue(each.item, 0.0), 1798761599.0);
                break;
            case ItemCase::Kind::text:
                EXPECT_EQ(defaults->getStringValue(each.item, ""), "текст " + each.key);
                break;
            case ItemCase::Kind::bytes:
                EXPECT_EQ(defaults->getDataValue(each.item, {}),
                          engine::bytesFromString(std::string("{\"k\":\0}", 7)));
                break;
        }
    }
}

TEST_F(UserDefaultsManagerTest, ClearingAnIntWritesMinusOne) {
    auto* defaults = UserDefaultsManager::getInstance();
    defaults->setIntValue(UserDefaultsItem::levelFirstTime, 12);
    defaults->setIntDefaultValue(UserDefaultsItem::levelFirstTime);
    EXPECT_EQ(defaults->getIntValue(UserDefaultsItem::levelFirstTime, -1), -1);
    // Asking with 7 as the default tells a stored -1 from a missing key. Had clearing removed the
    // key, this call would return 7, while the call above would return -1 either way.
    EXPECT_EQ(defaults->getIntValue(UserDefaultsItem::levelFirstTime, 7), -1);
}

}  // namespace
