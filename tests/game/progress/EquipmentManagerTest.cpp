/*
 * Follows equipment from the saved record into the manager and back. A restored record is filtered
 * into owned and worn lists, and the worn list decides the whole set, its bonuses and the free
 * continue. Wearing and taking off change the manager alone until saveEquippedItems is called,
 * while buying and adding an owned item reach the record at once. Coins belong to a separate
 * manager, which has to be refreshed on its own after a restore. The last test takes the same path
 * from a cloud copy, without a manual refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Bytes.h"
#include "game/app/MoneyManager.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/EquipmentManager.h"
#include "game/words/services/PlayServicesHelper.h"
#include "tests/game/progress/ProgressTest.h"
#include "tests/game/support/PlayGamesTestEnvironment.h"

namespace {

using Items = std::vector<EquipmentItem>;

// The managers are process-wide singletons, so they are dropped before and after a test. Otherwise
// items, coins or a record from one test would show up in the next.
class EquipmentManagerTest : public progress_testing::ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        resetManagers();
    }
    void TearDown() override {
        // The managers go first, so that none of them outlives what the base fixture then takes
        // down.
        resetManagers();
        ProgressTest::TearDown();
    }

    static void resetManagers() {
        EquipmentManager::resetInstance();
        MoneyManager::resetInstance();
        UserInfoManager::resetInstance();
    }

    static EquipmentManager* equipment() { return EquipmentManager::getInstance(); }
    static GameData* record() { return UserInfoManager::getInstance()->gameData(); }

    // Loads the JSON into the live record, then has the equipment manager read its lists again.
    // The money manager is not touched, so tests that depend on coins refresh it themselves.
    static void restore(const std::string& json) {
        record()->loadFromData(engine::bytesFromString(json));
        equipment()->refreshGameData();
    }

    // Numbers are cast without a check, so a list may hold values such as 0 that name no item.
    static Items items(std::initializer_list<int> numbers) {
        Items found;
        for (int number : numbers)
            found.push_back(static_cast<EquipmentItem>(number));
        return found;
    }

    // Replaces whatever is worn with the given items. The results of equip are ignored, so a
    // refused item is simply missing afterwards. The items need not be bought or restored first;
    // the ownership check shown below belongs to the restore.
    static void wear(const Items& worn) {
        for (EquipmentItem item : equipment()->getEquippedItems())
            equipment()->takeOff(item);
        for (EquipmentItem item : worn)
            equipment()->equip(item);
    }

    // The fallback of -1 keeps a time that was never saved apart from a real one.
    static double lastContinue() {
        return UserDefaultsManager::getInstance()->getDoubleValue(UserDefaultsItem::setBonusContinueLevelTime,
                                                                  -1);
    }
};

TEST_F(EquipmentManagerTest, RestoredItemNumbersAreChecked) {
    // From the owned list 3, 7, 12 and 9 remain: 0, 55, -1 and 100000 name no item, and the second
    // 3 repeats. From the worn list 7 and 12 remain, since a worn item must be valid, owned and
    // not listed before.
    restore(R"({"level":30,"ownItems":[3,0,55,3,-1,7,100000,12,9],"equippedItems":[7,99,12,5,7,0]})");
    EXPECT_EQ(equipment()->getMyItemsOfType(EquipmentType::HEAD), items({7}));
    EXPECT_EQ(equipment()->getMyItemsOfType(EquipmentType::RIGHT_HAND), items({3, 9}));
    EXPECT_TRUE(equipment()->isOwned(EquipmentItem::PIRATE_BOOTS));
    EXPECT_FALSE(equipment()->isOwned(EquipmentItem::none));
    EXPECT_EQ(equipment()->getEquippedItems(), items({7, 12})) << "5 is not owned, the second 7 repeats";

    // A manager made after the restore reads the live record at once.
    EquipmentManager::resetInstance();
    EXPECT_EQ(equipment()->getEquippedItems(), items({7, 12}));

    // A record without the lists empties both.
    restore(R"({"level":30})");
    EXPECT_TRUE(equipment()->getEquippedItems().empty());
    EXPECT_TRUE(equipment()->getMyItemsOfType(EquipmentType::HEAD).empty());
}

TEST_F(EquipmentManagerTest, OnlySixWornItemsOfOneSetMakeAWholeSet) {
    struct Case {
        Items worn;
        EquipmentSet set;
    };
    // Order does not matter, as the second row shows. Five items, five plus one of another set, or
    // a foreign or invalid head piece are not enough. The row with seven items shows that adding
    // item 1 to a complete set breaks it as well.
    const std::vector<Case> cases{
        {items({7, 8, 9, 10, 11, 12}), EquipmentSet::PIRATE},
        {items({12, 10, 7, 11, 9, 8}), EquipmentSet::PIRATE},
        {items({7, 8, 9, 10, 11}), EquipmentSet::none},
        {items({7, 8, 9, 10, 11, 6}), EquipmentSet::none},
        {items({1, 8, 9, 10, 11, 12}), EquipmentSet::none},
        {items({0, 8, 9, 10, 11, 12}), EquipmentSet::none},
        {items({7, 8, 9, 10, 11, 12, 1}), EquipmentSet::none},
        {items({}), EquipmentSet::none},
    };
    for (const Case& c : cases) {
        wear(c.worn);
        EXPECT_EQ(equipment()->getEquippedSet(), c.set) << ::testing::PrintToString(c.worn.size());
    }
}

TEST_F(EquipmentManagerTest, BonusValuesComeFromTheWholeWornSet) {
    EXPECT_EQ(equipment()->getCurrentSetBonusValueOfType(SetBonusType::LETTER_HINTS), 0.0f)
        << "nothing restored yet: nothing is worn";
    // One set can carry several bonuses: hockey gives extra words and a lives recovery of 0.05. A
    // type the set does not have answers 0.
    wear(equipmentSetItems(EquipmentSet::HOCKEY));
    EXPECT_EQ(equipment()->getCurrentSetBonusValueOfType(SetBonusType::EXTRA_WORDS), 1.0f);
    EXPECT_EQ(equipment()->getCurrentSetBonusValueOfType(SetBonusType::LIVES_RECOVERY), 0.05f);
    EXPECT_EQ(equipment()->getCurrentSetBonusValueOfType(SetBonusType::COINS), 0.0f);
    wear(equipmentSetItems(EquipmentSet::BEGINNER));
    EXPECT_EQ(equipment()->getCurrentSetBonusValueOfType(SetBonusType::EXTRA_WORDS), 0.0f);
    EXPECT_EQ(equipment()->getCurrentSetBonusValueOfType(SetBonusType::LETTER_HINTS), 1.0f);
    // Five of six items earn no partial bonus; the value falls straight to 0.
    equipment()->takeOff(EquipmentItem::BEGINNER_CAP);
    EXPECT_EQ(equipment()->getCurrentSetBonusValueOfType(SetBonusType::LETTER_HINTS), 0.0f);
}

TEST_F(EquipmentManagerTest, TheFreeContinueWaitsMoreThanItsPeriod) {
    wear(equipmentSetItems(EquipmentSet::HOCKEY));
    EXPECT_FALSE(equipment()->isContinueLevelReady()) << "only the engineer set has the free continue";
    wear(equipmentSetItems(EquipmentSet::ENGINEER));
    EXPECT_TRUE(equipment()->isContinueLevelReady()) << "never used";

    // Using the continue stores the current wall time, and the wait is measured from there.
    equipment()->continueLevelSaveTime();
    EXPECT_EQ(lastContinue(), static_cast<double>(progress_testing::NOON_OF_DAY_200));
    EXPECT_FALSE(equipment()->isContinueLevelReady());
    // 10800 seconds are the three hours of the period. The comparison is strict, so the continue
    // returns at 10801.
    passSecondsAway(10800);
    EXPECT_FALSE(equipment()->isContinueLevelReady()) << "exactly three hours is not enough";
    passSecondsAway(1);
    EXPECT_TRUE(equipment()->isContinueLevelReady());
}

TEST_F(EquipmentManagerTest, AFreeContinueUsedUnderAClockThatWasAheadWaitsFromNow) {
    wear(equipmentSetItems(EquipmentSet::ENGINEER));
    // The stored use lies 400 days ahead, as happens when the device clock is set back afterwards.
    // Waiting for that moment would block the continue for more than a year.
    UserDefaultsManager::getInstance()->setDoubleValue(UserDefaultsItem::setBonusContinueLevelTime,
                                                       progress_testing::NOON_OF_DAY_200 + 400 * 24 * 3600);
    EXPECT_FALSE(equipment()->isContinueLevelReady());
    // The readiness query itself has replaced the future time with the current one, so asking has
    // a side effect on the stored value.
    EXPECT_EQ(lastContinue(), static_cast<double>(progress_testing::NOON_OF_DAY_200));
    passSecondsAway(10801);
    EXPECT_TRUE(equipment()->isContinueLevelReady());
}

TEST_F(EquipmentManagerTest, WearingTakingOffAndOwningChangeTheRecordWhenAsked) {
    restore(R"({"level":5,"ownItems":[1,7],"equippedItems":[]})");
    EXPECT_EQ(equipment()->getEquippedItemOfType(EquipmentType::HEAD), EquipmentItem::none);
    EXPECT_TRUE(equipment()->equip(EquipmentItem::PIRATE_HAT));
    EXPECT_FALSE(equipment()->equip(EquipmentItem::PIRATE_HAT)) << "an item worn already is refused";
    // The cap is not worn, so taking it off must leave the worn list as it is.
    equipment()->takeOff(EquipmentItem::BEGINNER_CAP);
    EXPECT_EQ(equipment()->getEquippedItems(), items({7}));
    EXPECT_EQ(equipment()->getEquippedItemOfType(EquipmentType::HEAD), EquipmentItem::PIRATE_HAT);
    EXPECT_TRUE(record()->getEquippedItems().empty()) << "the record changes only when asked";
    equipment()->saveEquippedItems();
    EXPECT_EQ(record()->getEquippedItems(), (std::vector<int>{7}));

    const Items heads = equipment()->getAllItemsOfType(EquipmentType::HEAD);
    // The list covers the whole catalogue, not just what the player owns. One head item comes from
    // each of the nine sets, hence the steps of six.
    EXPECT_EQ(heads, items({1, 7, 13, 19, 25, 31, 37, 43, 49}));
    EXPECT_TRUE(equipment()->getAllItemsOfType(EquipmentType::none).empty());
}

TEST_F(EquipmentManagerTest, BuyingSpendsThePriceOnlyWhenTheCoinsSuffice) {
    restore(R"({"level":20,"coins":3999,"ownItems":[1],"equippedItems":[1]})");
    // The restore refreshed the equipment manager alone, so the money manager is told to read the
    // 3999 coins here.
    MoneyManager::getInstance()->refreshGameData();
    MoneyManager* money = MoneyManager::getInstance();

    EXPECT_FALSE(equipment()->buy(EquipmentItem::PIRATE_HAT));  // 4000 coins
    // A refused purchase must leave the coins, the owned list and the record as they were.
    EXPECT_EQ(money->getCount(MoneyType::coins), 3999);
    EXPECT_FALSE(equipment()->isOwned(EquipmentItem::PIRATE_HAT));
    EXPECT_EQ(record()->getOwnItems(), std::vector<int>{1});

    money->add(MoneyType::coins, 1);
    EXPECT_TRUE(equipment()->buy(EquipmentItem::PIRATE_HAT));
    EXPECT_EQ(money->getCount(MoneyType::coins), 0);
    EXPECT_EQ(equipment()->getMyItemsOfType(EquipmentType::HEAD), items({1, 7}));
    // Both the new item and the reduced coins are in the record without a separate save call,
    // unlike worn items.
    EXPECT_EQ(record()->getOwnItems(), (std::vector<int>{1, 7}));
    EXPECT_EQ(record()->getInt(GameDataType::coins), 0);

    // Owned items and numbers that name no item cost nothing.
    money->add(MoneyType::coins, 5000);
    EXPECT_FALSE(equipment()->buy(EquipmentItem::PIRATE_HAT));
    EXPECT_FALSE(equipment()->buy(EquipmentItem::BEGINNER_CAP));
    EXPECT_FALSE(equipment()->buy(static_cast<EquipmentItem>(60)));
    EXPECT_EQ(money->getCount(MoneyType::coins), 5000);
    EXPECT_EQ(record()->getOwnItems(), (std::vector<int>{1, 7}));

    // Owning without paying takes the same care.
    equipment()->addOwnItem(EquipmentItem::CHEF_PAN);
    equipment()->addOwnItem(EquipmentItem::CHEF_PAN);
    equipment()->addOwnItem(static_cast<EquipmentItem>(60));
    EXPECT_EQ(money->getCount(MoneyType::coins), 5000);
    // Item 15 appears once although it was added twice, and 60 is dropped because it names no
    // item.
    EXPECT_EQ(record()->getOwnItems(), (std::vector<int>{1, 7, 15}));
}

TEST_F(EquipmentManagerTest, TheShopStateReadsOwnedItemsLevelAndCoins) {
    using State = EquipmentItemShopState;
    // Level 19 is one below the pirate set, so its hat is locked despite 100000 coins. The owned
    // eyepatch, number 8, belongs to the same set and still reads as owned.
    restore(R"({"level":19,"coins":100000,"ownItems":[8]})");
    MoneyManager::getInstance()->refreshGameData();
    EXPECT_EQ(equipmentItemShopStateForItem(EquipmentItem::PIRATE_HAT), State::LOCKED);
    EXPECT_EQ(equipmentItemShopStateForItem(EquipmentItem::PIRATE_EYEPATCH), State::OWNED);
    EXPECT_EQ(equipmentItemShopStateForItem(EquipmentItem::BEGINNER_CAP), State::BUYABLE);

    // The belt costs a tenth of the set price, 20000 / 10 = 2000, so 1999 is one coin short. The
    // single coin added below makes it buyable, with no further refresh.
    restore(R"({"level":20,"coins":1999,"ownItems":[8]})");
    MoneyManager::getInstance()->refreshGameData();
    EXPECT_EQ(equipmentItemShopStateForItem(EquipmentItem::PIRATE_HAT), State::NOT_ENOUGH_COINS);
    EXPECT_EQ(equipmentItemShopStateForItem(EquipmentItem::PIRATE_BELT), State::NOT_ENOUGH_COINS);
    MoneyManager::getInstance()->add(MoneyType::coins, 1);
    EXPECT_EQ(equipmentItemShopStateForItem(EquipmentItem::PIRATE_BELT), State::BUYABLE);
}

// Uses the Play Games environment as its base because the record arrives through a saved game. The
// managers are again dropped before the base takes its environment down.
class EquipmentRestoreTest : public game_testing::PlayGamesTest {
  protected:
    void TearDown() override {
        EquipmentManager::resetInstance();
        MoneyManager::resetInstance();
        UserInfoManager::resetInstance();
        PlayGamesTest::TearDown();
    }
};

TEST_F(EquipmentRestoreTest, ACloudCopyReachesTheManagerCheckedAtStartUp) {
    // Owned 2, 2, 70, 8 reduces to 2 and 8. Of the worn 8, -3, 4 only 8 stays: -3 is no item and 4
    // is not owned.
    putSavedGame("other_device", R"({"level":9,"ownItems":[2,2,70,8],"equippedItems":[8,-3,4]})", 100'000);
    // The manager is created before the load, so it can show the new items only if the load itself
    // makes it read the record again.
    EquipmentManager* equipment = EquipmentManager::getInstance();
    int callbacks = 0;
    UserInfoManager::getInstance()->loadGameDataAsync([&] { ++callbacks; });
    drain();
    // Moving on to the answer timeout and draining again means that the answer and the timeout
    // together may produce one callback, not two.
    clock_->advanceSeconds(PlayServicesHelper::ANSWER_TIMEOUT_SECONDS);
    drain();
    // An assertion rather than an expectation, because the checks below mean nothing if the load
    // did not finish.
    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 9);
    EXPECT_EQ(equipment->getEquippedItems(), std::vector<EquipmentItem>{EquipmentItem::PIRATE_EYEPATCH});
    EXPECT_EQ(
        equipment->getMyItemsOfType(EquipmentType::FACE),
        (std::vector<EquipmentItem>{EquipmentItem::BEGINNER_WIZZEN_GLASSES, EquipmentItem::PIRATE_EYEPATCH}));
}

}  // namespace
