/*
 * Decides how the shop offers an item and turns that state into the pictures and texts of its row.
 * The state is worked out once from plain values, and the presentation functions take it as given
 * without checking it again. Item and state must therefore belong together.
 */
#include "game/progress/EquipmentItemShopState.h"

#include "game/app/TextFormat.h"
#include "game/progress/EquipmentSet.h"
#include "game/words/LanguageManager.h"

namespace {

// A locked item keeps its picture, name and set hidden.
bool isShown(EquipmentItemShopState state) {
    return state == EquipmentItemShopState::OWNED || state == EquipmentItemShopState::BUYABLE ||
           state == EquipmentItemShopState::NOT_ENOUGH_COINS;
}

bool isForSale(EquipmentItemShopState state) {
    return state == EquipmentItemShopState::BUYABLE || state == EquipmentItemShopState::NOT_ENOUGH_COINS;
}

}  // namespace

EquipmentItemShopState equipmentItemShopStateFor(EquipmentItem item, bool owned, int playerLevel, int coins) {
    // Ownership comes first, so an owned item stays OWNED whatever the level and coins are.
    if (owned)
        return EquipmentItemShopState::OWNED;
    // Reaching the unlock level is enough: for level 20, a player at 19 is locked out and one at
    // 20 is not.
    if (equipmentItemAvailableLevel(item) > playerLevel)
        return EquipmentItemShopState::LOCKED;
    // Coins equal to the price are enough to buy.
    if (coins < equipmentItemPrice(item))
        return EquipmentItemShopState::NOT_ENOUGH_COINS;
    return EquipmentItemShopState::BUYABLE;
}

TextureName equipmentItemShopStateBackgroundTextureName(EquipmentItem, EquipmentItemShopState state) {
    return state == EquipmentItemShopState::OWNED ? TextureName::inventoryShopCellBackgroundOwned
                                                  : TextureName::inventoryShopCellBackground;
}

TextureName equipmentItemShopStateIconTextureName(EquipmentItem item, EquipmentItemShopState state) {
    return isShown(state) ? equipmentItemTextureName(item) : TextureName::inventoryShopCellHidden;
}

std::string equipmentItemShopStateName(EquipmentItem item, EquipmentItemShopState state) {
    if (isShown(state))
        return equipmentItemName(item);
    // In place of its name, a locked item shows the level that unlocks it.
    return formatText(LanguageManager::getString("EQUIPMENT_SHOP_ENABLED_LEVEL"),
                      {equipmentItemAvailableLevel(item)});
}

std::string equipmentItemShopStateSetInfo(EquipmentItem item, EquipmentItemShopState state) {
    return isShown(state) ? equipmentSetName(equipmentSetForItem(item)) : std::string();
}

std::string equipmentItemShopStatePriceString(EquipmentItem item, EquipmentItemShopState state) {
    if (!isForSale(state))
        return {};
    const int price = equipmentItemPrice(item);
    // The price is used twice, as digits and as the count for looking up the coin word.
    return std::to_string(price) + " " + LanguageManager::getString("COIN", price);
}
