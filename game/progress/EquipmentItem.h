#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "game/app/TextureName.h"
#include "game/progress/EquipmentType.h"

// The 54 items, six per set in the order head, face, right hand, left hand, body, boots. The numbers
// are stored in the save record and never change; 0 is none.
enum class EquipmentItem {
    none = 0,
    BEGINNER_CAP = 1,
    BEGINNER_WIZZEN_GLASSES = 2,
    BEGINNER_MAGIC_BOOK = 3,
    BEGINNER_MAGIC_WAND = 4,
    BEGINNER_NECKLACE = 5,
    BEGINNER_SNEAKERS = 6,
    PIRATE_HAT = 7,
    PIRATE_EYEPATCH = 8,
    PIRATE_HOOK = 9,
    PIRATE_SWORD = 10,
    PIRATE_BELT = 11,
    PIRATE_BOOTS = 12,
    CHEF_HAT = 13,
    CHEF_MUSTACHE = 14,
    CHEF_PAN = 15,
    CHEF_PADDLE = 16,
    CHEF_APRON = 17,
    CHEF_SHOES = 18,
    DOCTOR_HAT = 19,
    DOCTOR_MASK = 20,
    DOCTOR_BAG = 21,
    DOCTOR_SCALPEL = 22,
    DOCTOR_PHONENDOSCOPE = 23,
    DOCTOR_SNEAKERS = 24,
    HOCKEY_HELMET = 25,
    HOCKEY_MASK = 26,
    HOCKEY_BAG = 27,
    HOCKEY_STICK = 28,
    HOCKEY_BELT = 29,
    HOCKEY_SKATES = 30,
    VIKING_HELMET = 31,
    VIKING_MASK = 32,
    VIKING_SHIELD = 33,
    VIKING_HAMMER = 34,
    VIKING_BELT = 35,
    VIKING_BOOTS = 36,
    TOURIST_CAP = 37,
    TOURIST_SUN_GLASSES = 38,
    TOURIST_MAP = 39,
    TOURIST_WATER = 40,
    TOURIST_POLAROID = 41,
    TOURIST_SANDALS = 42,
    ENGINEER_HELMET = 43,
    ENGINEER_GLASSES = 44,
    ENGINEER_PROJECT = 45,
    ENGINEER_PENCIL = 46,
    ENGINEER_TIE = 47,
    ENGINEER_SHOES = 48,
    JOKER_HAT = 49,
    JOKER_RED_BALL = 50,
    JOKER_CARDS = 51,
    JOKER_STAFF = 52,
    JOKER_JABOT = 53,
    JOKER_BOOTS = 54,
};

EquipmentItem equipmentItemFirst();
EquipmentItem equipmentItemLast();
// Whether the number names an item (1 to 54); numbers from storage are checked with it.
bool equipmentItemIsValid(int number);

// Every function below answers its neutral value for a number outside 1 to 54 (none, (0, 0), "", 0, false),
// except equipmentItemIsAbove, which answers true there.

EquipmentType equipmentItemEquipmentType(EquipmentItem item);
// The point of the carrying character part where the item's picture is centred, as fractions of its size.
engine::Vec2 equipmentItemPos(EquipmentItem item);
// Drawn over its character part rather than under it.
bool equipmentItemIsAbove(EquipmentItem item);
TextureName equipmentItemTextureName(EquipmentItem item);
TextureName equipmentItemInventoryTextureName(EquipmentItem item);
// While worn, the character shows its bald head instead of its hair.
bool equipmentItemRequireHeadBold(EquipmentItem item);
std::string equipmentItemName(EquipmentItem item);
int equipmentItemAvailableLevel(EquipmentItem item);
int equipmentItemPrice(EquipmentItem item);
