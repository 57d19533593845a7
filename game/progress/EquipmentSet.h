#pragma once

#include <string>
#include <vector>

#include "game/progress/EquipmentItem.h"

enum class EquipmentSet {
    none = 0,
    BEGINNER = 1,
    PIRATE = 2,
    CHEF = 3,
    DOCTOR = 4,
    HOCKEY = 5,
    VIKING = 6,
    TOURIST = 7,
    ENGINEER = 8,
    JOKER = 9,
};

std::vector<EquipmentSet> equipmentSetAllValues();

// The functions below answer none, an empty list, "" or 0 for anything outside their range.

EquipmentSet equipmentSetForItem(EquipmentItem item);
// The six items of the set, ascending.
std::vector<EquipmentItem> equipmentSetItems(EquipmentSet set);
std::string equipmentSetName(EquipmentSet set);
// The player's level from which the set's items can be bought.
int equipmentSetAvailableLevel(EquipmentSet set);
// Coins for the whole set; its items' prices add up to it.
int equipmentSetPrice(EquipmentSet set);
