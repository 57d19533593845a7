#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/app/TextureName.h"
#include "game/home/CharacterPart.h"

// The body slot an item is worn in; 0 is none.
enum class EquipmentType {
    none = 0,
    HEAD = 1,
    FACE = 2,
    BODY = 3,
    LEFT_HAND = 4,
    RIGHT_HAND = 5,
    BOOTS = 6,
};

// The display order of the wardrobe's and the shop's tabs (not the numbering).
std::vector<EquipmentType> equipmentTypeAllValues();

// The functions below answer the neutral value ((0, 0), "", none, 0, {none}) for anything outside 1 to 6.

// The slot's cell in the wardrobe, as fractions of the scene's size.
engine::Vec2 equipmentTypeCellPosMul(EquipmentType type);
// The slot's name in the interface language.
std::string equipmentTypeName(EquipmentType type);
// The picture of the empty slot.
TextureName equipmentTypeTextureName(EquipmentType type);
// The slot's share of its set's price.
float equipmentTypePricePart(EquipmentType type);
// The character parts that carry an item of the slot, in drawing order.
std::vector<CharacterPart> equipmentTypeCharacterParts(EquipmentType type);
