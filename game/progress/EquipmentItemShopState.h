#pragma once

#include <string>

#include "game/app/TextureName.h"
#include "game/progress/EquipmentItem.h"

// How the shop offers an item.
enum class EquipmentItemShopState {
    OWNED = 0,
    BUYABLE = 1,
    NOT_ENOUGH_COINS = 2,
    // The player's level is below the item's unlock level.
    LOCKED = 3,
};

// The state by the shop's order of questions: owned, then locked by level, then affordable.
EquipmentItemShopState equipmentItemShopStateFor(EquipmentItem item, bool owned, int playerLevel, int coins);
// The same for the player: the owned items, the level of the save record and the coins (defined with
// the equipment manager, which it reads).
EquipmentItemShopState equipmentItemShopStateForItem(EquipmentItem item);

// The presentation of a shop row.
TextureName equipmentItemShopStateBackgroundTextureName(EquipmentItem item, EquipmentItemShopState state);
TextureName equipmentItemShopStateIconTextureName(EquipmentItem item, EquipmentItemShopState state);
std::string equipmentItemShopStateName(EquipmentItem item, EquipmentItemShopState state);
std::string equipmentItemShopStateSetInfo(EquipmentItem item, EquipmentItemShopState state);
std::string equipmentItemShopStatePriceString(EquipmentItem item, EquipmentItemShopState state);
