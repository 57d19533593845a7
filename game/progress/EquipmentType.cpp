/*
 * Describes the six body slots from one constant table: name, empty-slot picture, wardrobe cell,
 * price share and the character parts that carry the item. Each lookup goes through slotRow, which
 * gives null for a number outside 1 to 6, and the caller then answers a neutral value.
 */
#include "game/progress/EquipmentType.h"

#include <array>

#include "game/words/LanguageManager.h"

namespace {

struct SlotRow {
    const char* nameKey;
    TextureName textureName;
    engine::Vec2 cellPosMul;
    // The six shares add up to 1, which spreads the whole set price over its items; changing one
    // means adjusting another.
    float pricePart;
    // BOOTS has two parts, one per leg. HEAD and FACE share the head.
    std::vector<CharacterPart> characterParts;
};

// Indexed by the slot number minus one.
const std::array<SlotRow, 6>& slotRows() {
    // Rows follow the EquipmentType numbering, with the left hand before the right, unlike the
    // order of items in a set.
    static const std::array<SlotRow, 6> rows{{
        {"CHARACTER_ITEM_TYPE_HEAD",
         TextureName::equipmentTypeHead,
         {0.14f, 0.88f},
         0.2f,
         {CharacterPart::HEAD}},
        {"CHARACTER_ITEM_TYPE_FACE",
         TextureName::equipmentTypeFace,
         {0.86f, 0.88f},
         0.1f,
         {CharacterPart::HEAD}},
        {"CHARACTER_ITEM_TYPE_BODY",
         TextureName::equipmentTypeBody,
         {0.14f, 0.6f},
         0.1f,
         {CharacterPart::BODY}},
        {"CHARACTER_ITEM_TYPE_LEFT_HAND",
         TextureName::equipmentTypeHandLeft,
         {0.86f, 0.74f},
         0.2f,
         {CharacterPart::HAND_LEFT}},
        {"CHARACTER_ITEM_TYPE_RIGHT_HAND",
         TextureName::equipmentTypeHandRight,
         {0.14f, 0.74f},
         0.2f,
         {CharacterPart::HAND_RIGHT}},
        {"CHARACTER_ITEM_TYPE_BOTS",
         TextureName::equipmentTypeBoots,
         {0.86f, 0.6f},
         0.2f,
         {CharacterPart::LEG_RIGHT, CharacterPart::LEG_LEFT}},
    }};
    return rows;
}

const SlotRow* slotRow(EquipmentType type) {
    const int number = static_cast<int>(type);
    if (number < 1 || number > 6)
        return nullptr;
    return &slotRows()[static_cast<size_t>(number - 1)];
}

}  // namespace

std::vector<EquipmentType> equipmentTypeAllValues() {
    // Each slot must appear exactly once: EquipmentManager takes the size of this list as the
    // number of items in a complete set.
    return {EquipmentType::HEAD,       EquipmentType::FACE,      EquipmentType::BODY,
            EquipmentType::RIGHT_HAND, EquipmentType::LEFT_HAND, EquipmentType::BOOTS};
}

engine::Vec2 equipmentTypeCellPosMul(EquipmentType type) {
    const SlotRow* row = slotRow(type);
    return row ? row->cellPosMul : engine::Vec2();
}

std::string equipmentTypeName(EquipmentType type) {
    const SlotRow* row = slotRow(type);
    return row ? LanguageManager::getString(row->nameKey) : std::string();
}

TextureName equipmentTypeTextureName(EquipmentType type) {
    const SlotRow* row = slotRow(type);
    return row ? row->textureName : TextureName::none;
}

float equipmentTypePricePart(EquipmentType type) {
    const SlotRow* row = slotRow(type);
    return row ? row->pricePart : 0.0f;
}

std::vector<CharacterPart> equipmentTypeCharacterParts(EquipmentType type) {
    const SlotRow* row = slotRow(type);
    // The neutral answer is a list holding none, not an empty list, so a loop over it still runs
    // once.
    return row ? row->characterParts : std::vector<CharacterPart>{CharacterPart::none};
}
