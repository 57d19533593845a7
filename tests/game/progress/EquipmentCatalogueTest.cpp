/*
 * Checks the fixed tables that describe equipment items, slots and sets, and the rule that turns
 * ownership, level and coins into a shop state. Items are mostly addressed by number, so a test
 * can walk 1 to 54 or step outside that range on purpose. Several checks tie one table to another:
 * sets to their members, slot shares to item prices, slots to drawing order. Tests that ask for
 * display text run on the fixture, and the others are plain tests without shared state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/progress/EquipmentItemShopState.h"
#include "game/progress/EquipmentSet.h"
#include "tests/game/progress/ProgressTest.h"

namespace {

// The body is empty because the base supplies the environment. The class still needs its own name,
// since googletest does not let TEST and TEST_F share one suite, and the plain tests here use
// EquipmentCatalogue.
class EquipmentCatalogueTest : public progress_testing::ProgressTest {};

// The cast has no range check, so tests can also pass numbers that name no item.
EquipmentItem item(int number) {
    return static_cast<EquipmentItem>(number);
}

TEST(EquipmentCatalogue, ItemsBelongToTheirSetAndSlot) {
    struct Case {
        int item;
        EquipmentSet set;
        EquipmentType slot;
    };
    // Sets take six consecutive numbers, and the position within the six decides the slot. For 33,
    // (33 - 1) / 6 = 5 gives the sixth set and (33 - 1) % 6 = 2 the third slot, the right hand.
    // The first six rows show that slot order, and the rest sample later sets up to the last item.
    const std::vector<Case> cases{
        {1, EquipmentSet::BEGINNER, EquipmentType::HEAD},
        {2, EquipmentSet::BEGINNER, EquipmentType::FACE},
        {3, EquipmentSet::BEGINNER, EquipmentType::RIGHT_HAND},
        {4, EquipmentSet::BEGINNER, EquipmentType::LEFT_HAND},
        {5, EquipmentSet::BEGINNER, EquipmentType::BODY},
        {6, EquipmentSet::BEGINNER, EquipmentType::BOOTS},
        {7, EquipmentSet::PIRATE, EquipmentType::HEAD},
        {33, EquipmentSet::VIKING, EquipmentType::RIGHT_HAND},
        {48, EquipmentSet::ENGINEER, EquipmentType::BOOTS},
        {54, EquipmentSet::JOKER, EquipmentType::BOOTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(equipmentSetForItem(item(c.item)), c.set);
        EXPECT_EQ(equipmentItemEquipmentType(item(c.item)), c.slot);
        // Item textures form one unbroken run in item order: item 1 has 232 and item 54 has 285.
        // Inserting a texture inside that run breaks this sum.
        EXPECT_EQ(static_cast<int>(equipmentItemTextureName(item(c.item))), 231 + c.item);
        EXPECT_EQ(equipmentItemInventoryTextureName(item(c.item)), equipmentItemTextureName(item(c.item)));
    }
    // Walks the opposite direction: a set lists its members, and each member must name the same
    // set back. This catches the two lookups drifting apart.
    for (EquipmentSet set : equipmentSetAllValues()) {
        for (EquipmentItem member : equipmentSetItems(set))
            EXPECT_EQ(equipmentSetForItem(member), set);
    }
    // Comparing whole vectors fixes the order of the members as well as their presence. The
    // beginner price check further down relies on that order.
    EXPECT_EQ(equipmentSetItems(EquipmentSet::PIRATE),
              (std::vector<EquipmentItem>{EquipmentItem::PIRATE_HAT, EquipmentItem::PIRATE_EYEPATCH,
                                          EquipmentItem::PIRATE_HOOK, EquipmentItem::PIRATE_SWORD,
                                          EquipmentItem::PIRATE_BELT, EquipmentItem::PIRATE_BOOTS}));
}

TEST(EquipmentCatalogue, SlotsHaveTheirDisplayOrderSharesAndCarryingParts) {
    // The display order is not the numbering order: the body is shown third, before both hands,
    // although body items come fifth within a set.
    EXPECT_EQ(equipmentTypeAllValues(),
              (std::vector<EquipmentType>{EquipmentType::HEAD, EquipmentType::FACE, EquipmentType::BODY,
                                          EquipmentType::RIGHT_HAND, EquipmentType::LEFT_HAND,
                                          EquipmentType::BOOTS}));
    // The six shares must add up to one whole, or the item prices of a set could not add up to the
    // set price. The sum is built from floats, hence the comparison with a tolerance.
    float shares = 0;
    for (EquipmentType slot : equipmentTypeAllValues())
        shares += equipmentTypePricePart(slot);
    EXPECT_FLOAT_EQ(shares, 1.0f);
    // Boots cover two character parts, and the right leg is expected before the left.
    EXPECT_EQ(equipmentTypeCharacterParts(EquipmentType::BOOTS),
              (std::vector<CharacterPart>{CharacterPart::LEG_RIGHT, CharacterPart::LEG_LEFT}));
    EXPECT_EQ(equipmentTypeCharacterParts(EquipmentType::FACE),
              std::vector<CharacterPart>{CharacterPart::HEAD});
    EXPECT_EQ(equipmentTypeCharacterParts(EquipmentType::LEFT_HAND),
              std::vector<CharacterPart>{CharacterPart::HAND_LEFT});
    EXPECT_EQ(static_cast<int>(equipmentTypeTextureName(EquipmentType::LEFT_HAND)), 230);
    EXPECT_EQ(static_cast<int>(equipmentTypeTextureName(EquipmentType::RIGHT_HAND)), 229);
    EXPECT_FLOAT_EQ(equipmentTypeCellPosMul(EquipmentType::RIGHT_HAND).x, 0.14f);
    EXPECT_FLOAT_EQ(equipmentTypeCellPosMul(EquipmentType::RIGHT_HAND).y, 0.74f);
}

TEST(EquipmentCatalogue, SetsUnlockAndCostByLevelSteps) {
    // One row for each set in enumeration order, the unlock level first and the price of the whole
    // set second.
    const std::vector<std::pair<int, int>> levelAndPrice{{0, 5000},     {20, 20000},   {50, 30000},
                                                         {100, 50000},  {200, 100000}, {300, 100000},
                                                         {400, 100000}, {500, 100000}, {600, 100000}};
    for (EquipmentSet set : equipmentSetAllValues()) {
        // Set values start at 1, so set 1 reads row 0. The index is not checked against the table,
        // so a new set needs its row here first.
        const auto expected = levelAndPrice[static_cast<size_t>(set) - 1];
        SCOPED_TRACE(static_cast<int>(set));
        EXPECT_EQ(equipmentSetAvailableLevel(set), expected.first);
        EXPECT_EQ(equipmentSetPrice(set), expected.second);
        // Item prices are whole coins, so an exact sum shows that splitting the set price loses
        // nothing to rounding.
        int sum = 0;
        for (EquipmentItem member : equipmentSetItems(set)) {
            sum += equipmentItemPrice(member);
            EXPECT_EQ(equipmentItemAvailableLevel(member), expected.first);
        }
        EXPECT_EQ(sum, expected.second);
    }
    std::vector<int> beginnerPrices;
    for (EquipmentItem member : equipmentSetItems(EquipmentSet::BEGINNER))
        beginnerPrices.push_back(equipmentItemPrice(member));
    // The order is head, face, right hand, left hand, body, boots. From a set price of 5000, a
    // fifth gives 1000 and a tenth gives 500: four times 1000 plus twice 500 is 5000 again.
    EXPECT_EQ(beginnerPrices, (std::vector<int>{1000, 500, 1000, 1000, 500, 1000}));
}

// The drawing table is written out by hand; it must agree with its rule: head, body and boots items
// over their part, face and hand items under it, except 2, 9, 14 and 33.
TEST(EquipmentCatalogue, DrawnAboveFollowsTheSlotRuleWithItsFourExceptions) {
    for (int number = 1; number <= 54; ++number) {
        const EquipmentType slot = equipmentItemEquipmentType(item(number));
        bool above =
            slot == EquipmentType::HEAD || slot == EquipmentType::BODY || slot == EquipmentType::BOOTS;
        // Items 2 and 14 are face items, 9 and 33 are right hand items, so the slot rule alone
        // would put these four under their part.
        if (number == 2 || number == 9 || number == 14 || number == 33)
            above = true;
        EXPECT_EQ(equipmentItemIsAbove(item(number)), above) << number;
        // The bold head follows the head slot without exceptions.
        EXPECT_EQ(equipmentItemRequireHeadBold(item(number)), slot == EquipmentType::HEAD) << number;
    }
    // Two spot checks on the hand-written positions, one for each axis.
    EXPECT_FLOAT_EQ(equipmentItemPos(EquipmentItem::DOCTOR_BAG).y, -0.36f);
    EXPECT_FLOAT_EQ(equipmentItemPos(EquipmentItem::CHEF_PAN).x, 1.78f);
}

TEST_F(EquipmentCatalogueTest, ValuesOutsideTheEnumerationsAnswerTheNeutralValue) {
    // 0 and 55 lie directly beside the valid range 1 to 54. The two extremes catch a lookup that
    // computes an index before it checks the range.
    for (int number : {0, -1, 55, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(equipmentItemEquipmentType(item(number)), EquipmentType::none);
        EXPECT_EQ(equipmentItemTextureName(item(number)), TextureName::none);
        EXPECT_EQ(equipmentItemPos(item(number)).x, 0.0f);
        // The neutral answer here is true, unlike the false, zero, empty or none of the
        // neighbouring lookups.
        EXPECT_TRUE(equipmentItemIsAbove(item(number)));
        EXPECT_FALSE(equipmentItemRequireHeadBold(item(number)));
        EXPECT_EQ(equipmentItemName(item(number)), "");
        EXPECT_EQ(equipmentItemPrice(item(number)), 0);
        EXPECT_EQ(equipmentItemAvailableLevel(item(number)), 0);
        EXPECT_EQ(equipmentSetForItem(item(number)), EquipmentSet::none);

        // There are nine sets, so 55 is replaced by 10, the first value past them. The other
        // numbers are already outside the sets.
        const auto set = static_cast<EquipmentSet>(number == 55 ? 10 : number);
        EXPECT_TRUE(equipmentSetItems(set).empty());
        EXPECT_EQ(equipmentSetName(set), "");
        EXPECT_EQ(equipmentSetPrice(set), 0);

        // The same replacement for the six slots, where 7 is the first value past the end.
        const auto slot = static_cast<EquipmentType>(number == 55 ? 7 : number);
        EXPECT_EQ(equipmentTypeTextureName(slot), TextureName::none);
        EXPECT_EQ(equipmentTypePricePart(slot), 0.0f);
        EXPECT_EQ(equipmentTypeName(slot), "");
        // An unknown slot yields a list with the single entry none, whereas an unknown set yields
        // an empty list.
        EXPECT_EQ(equipmentTypeCharacterParts(slot), std::vector<CharacterPart>{CharacterPart::none});
    }
}

TEST_F(EquipmentCatalogueTest, NamesUseTheirKeysAsTheTranslationsSpellThem) {
    // The shown text comes from the translations and need not match the enumerator: JOKER_BOOTS
    // appears as "Jester boots".
    EXPECT_EQ(equipmentItemName(EquipmentItem::TOURIST_SANDALS), "Sandals");
    EXPECT_EQ(equipmentItemName(EquipmentItem::JOKER_BOOTS), "Jester boots");
    EXPECT_EQ(equipmentTypeName(EquipmentType::BOOTS), "Boots");
    EXPECT_EQ(equipmentSetName(EquipmentSet::PIRATE), "Pirate set");
}

TEST(EquipmentShopState, AsksOwnedThenLevelThenCoins) {
    const EquipmentItem hat = EquipmentItem::PIRATE_HAT;  // level 20, 4000 coins
    struct Case {
        bool owned;
        int level;
        int coins;
        EquipmentItemShopState state;
    };
    // Level 19 is one short, so the item stays locked whatever the coins. Level 20 with 4000 coins
    // meets both limits exactly, and 3999 is one coin short. The owned row wins although level and
    // coins both fail, and the last row shows that a missing level is reported before missing
    // coins.
    const std::vector<Case> cases{
        {false, 19, 100000, EquipmentItemShopState::LOCKED},
        {false, 20, 4000, EquipmentItemShopState::BUYABLE},
        {false, 20, 3999, EquipmentItemShopState::NOT_ENOUGH_COINS},
        {true, 1, 0, EquipmentItemShopState::OWNED},
        {false, 19, 0, EquipmentItemShopState::LOCKED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(equipmentItemShopStateFor(hat, c.owned, c.level, c.coins), c.state)
            << c.level << " " << c.coins;
    // The first set unlocks at level 0, so a new player with exactly 1000 coins can buy the cap.
    EXPECT_EQ(equipmentItemShopStateFor(EquipmentItem::BEGINNER_CAP, false, 0, 1000),
              EquipmentItemShopState::BUYABLE);
}

TEST_F(EquipmentCatalogueTest, ShopRowsPresentEachState) {
    const EquipmentItem hat = EquipmentItem::PIRATE_HAT;
    using State = EquipmentItemShopState;
    // The state is passed in by hand, so these lookups are tested without owning, levelling or
    // paying for anything.
    EXPECT_EQ(static_cast<int>(equipmentItemShopStateBackgroundTextureName(hat, State::OWNED)), 219);
    EXPECT_EQ(static_cast<int>(equipmentItemShopStateBackgroundTextureName(hat, State::LOCKED)), 217);
    EXPECT_EQ(static_cast<int>(equipmentItemShopStateIconTextureName(hat, State::NOT_ENOUGH_COINS)), 238);
    EXPECT_EQ(static_cast<int>(equipmentItemShopStateIconTextureName(hat, State::LOCKED)), 218);

    EXPECT_EQ(equipmentItemShopStateName(hat, State::BUYABLE), "Pirate hat");
    // A locked row shows the required level in place of the item name, and its set line stays
    // empty.
    EXPECT_EQ(equipmentItemShopStateName(hat, State::LOCKED), "From level 20");
    EXPECT_EQ(equipmentItemShopStateSetInfo(hat, State::OWNED), "Pirate set");
    EXPECT_EQ(equipmentItemShopStateSetInfo(hat, State::LOCKED), "");

    // The price appears both when the coins suffice and when they do not. Owned and locked rows
    // have nothing to pay yet, so their price is empty.
    EXPECT_EQ(equipmentItemShopStatePriceString(hat, State::BUYABLE), "4000 coins");
    EXPECT_EQ(equipmentItemShopStatePriceString(hat, State::NOT_ENOUGH_COINS), "4000 coins");
    EXPECT_EQ(equipmentItemShopStatePriceString(hat, State::OWNED), "");
    EXPECT_EQ(equipmentItemShopStatePriceString(hat, State::LOCKED), "");
}

}  // namespace
