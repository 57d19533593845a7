/*
 * Answers questions about one equipment item from its number. The slot and the picture come from
 * arithmetic on the number, the name key, position and drawing side from a table, and the unlock
 * level and price from the item's set. The number is checked against 1 to 54 before it is used as
 * an index or offset, so a value cast from a bad number gets a neutral answer instead of reading
 * outside the table. The data is constant, so the functions can be called in any order.
 */
#include "game/progress/EquipmentItem.h"

#include <array>

#include "game/progress/EquipmentSet.h"
#include "game/words/LanguageManager.h"

namespace {

// Must match the number of the last enumerator: equipmentItemIsValid goes by the enumerators,
// while the table takes its size from here. An item added to the enum alone would be read past the
// end.
constexpr int ITEM_COUNT = 54;
// EquipmentSet.cpp has a constant of the same name and value; both must change together, or an
// item's slot and its set would no longer agree.
constexpr int ITEMS_PER_SET = 6;
// The item pictures follow one another from the first item's on.
const int FIRST_ITEM_TEXTURE = static_cast<int>(TextureName::equipmentItemBeginnerCap) - 1;

struct ItemRow {
    // A key for LanguageManager, not text to show.
    const char* nameKey;
    // May lie outside 0 to 1, which puts the picture's centre beyond the part: the chef's pan has
    // x 1.78 and the doctor's bag y -0.36.
    engine::Vec2 pos;
    bool above;
};

// Indexed by the item number minus one. The keys of 42 and 54 differ from their enumerators, as the
// translations spell them.
const std::array<ItemRow, ITEM_COUNT>& itemRows() {
    // The rows carry no number of their own, so their order must follow the enum exactly. A row
    // too few would still compile and leave a null name key at the end.
    static const std::array<ItemRow, ITEM_COUNT> rows{{
        {"EQUIPMENT_ITEM_BEGINNER_CAP", {0.57f, 0.7f}, true},
        {"EQUIPMENT_ITEM_BEGINNER_WIZZEN_GLASSES", {0.59f, 0.33f}, true},
        {"EQUIPMENT_ITEM_BEGINNER_MAGIC_BOOK", {0.8f, 0.3f}, false},
        {"EQUIPMENT_ITEM_BEGINNER_MAGIC_WAND", {1.35f, 0.8f}, false},
        {"EQUIPMENT_ITEM_BEGINNER_NECKLACE", {0.48f, 0.7f}, true},
        {"EQUIPMENT_ITEM_BEGINNER_SNEAKERS", {0.68f, 0.42f}, true},
        {"EQUIPMENT_ITEM_PIRATE_HAT", {0.57f, 0.74f}, true},
        {"EQUIPMENT_ITEM_PIRATE_EYEPATCH", {0.62f, 0.38f}, false},
        {"EQUIPMENT_ITEM_PIRATE_HOOK", {0.48f, 0.05f}, true},
        {"EQUIPMENT_ITEM_PIRATE_SWORD", {1.27f, 0.9f}, false},
        {"EQUIPMENT_ITEM_PIRATE_BELT", {0.48f, 0.3f}, true},
        {"EQUIPMENT_ITEM_PIRATE_BOOTS", {0.6f, 0.38f}, true},
        {"EQUIPMENT_ITEM_CHEF_HAT", {0.57f, 0.84f}, true},
        {"EQUIPMENT_ITEM_CHEF_MUSTACHE", {0.68f, 0.22f}, true},
        {"EQUIPMENT_ITEM_CHEF_PAN", {1.78f, 0.28f}, false},
        {"EQUIPMENT_ITEM_CHEF_PADDLE", {1.23f, 0.75f}, false},
        {"EQUIPMENT_ITEM_CHEF_APRON", {0.48f, 0.45f}, true},
        {"EQUIPMENT_ITEM_CHEF_SHOES", {0.75f, 0.38f}, true},
        {"EQUIPMENT_ITEM_DOCTOR_HAT", {0.57f, 0.7f}, true},
        {"EQUIPMENT_ITEM_DOCTOR_MASK", {0.58f, 0.23f}, false},
        {"EQUIPMENT_ITEM_DOCTOR_BAG", {0.44f, -0.36f}, false},
        {"EQUIPMENT_ITEM_DOCTOR_SCALPEL", {1.1f, 0.6f}, false},
        {"EQUIPMENT_ITEM_DOCTOR_PHONENDOSCOPE", {0.5f, 0.8f}, true},
        {"EQUIPMENT_ITEM_DOCTOR_SNEAKERS", {0.75f, 0.38f}, true},
        {"EQUIPMENT_ITEM_HOCKEY_HELMET", {0.62f, 0.4f}, true},
        {"EQUIPMENT_ITEM_HOCKEY_MASK", {0.63f, 0.35f}, false},
        {"EQUIPMENT_ITEM_HOCKEY_BAG", {0.55f, -0.2f}, false},
        {"EQUIPMENT_ITEM_HOCKEY_STICK", {1.3f, 0.6f}, false},
        {"EQUIPMENT_ITEM_HOCKEY_BELT", {0.48f, 0.3f}, true},
        {"EQUIPMENT_ITEM_HOCKEY_SKATES", {0.6f, 0.35f}, true},
        {"EQUIPMENT_ITEM_VIKING_HELMET", {0.58f, 0.8f}, true},
        {"EQUIPMENT_ITEM_VIKING_MASK", {0.67f, 0.33f}, false},
        {"EQUIPMENT_ITEM_VIKING_SHIELD", {0.5f, 0.23f}, true},
        {"EQUIPMENT_ITEM_VIKING_HAMMER", {1.1f, 0.6f}, false},
        {"EQUIPMENT_ITEM_VIKING_BELT", {0.48f, 0.3f}, true},
        {"EQUIPMENT_ITEM_VIKING_BOOTS", {0.6f, 0.42f}, true},
        {"EQUIPMENT_ITEM_TOURIST_CAP", {0.67f, 0.69f}, true},
        {"EQUIPMENT_ITEM_TOURIST_SUN_GLASSES", {0.6f, 0.35f}, false},
        {"EQUIPMENT_ITEM_TOURIST_MAP", {0.5f, -0.15f}, false},
        {"EQUIPMENT_ITEM_TOURIST_WATER", {1.05f, 0.6f}, false},
        {"EQUIPMENT_ITEM_TOURIST_POLAROID", {0.45f, 0.65f}, true},
        {"EQUIPMENT_ITEM_TOURIST_SANDLAS", {0.7f, 0.25f}, true},
        {"EQUIPMENT_ITEM_ENGINEER_HELMET", {0.58f, 0.7f}, true},
        {"EQUIPMENT_ITEM_ENGINEER_GLASSES", {0.6f, 0.35f}, false},
        {"EQUIPMENT_ITEM_ENGINEER_PROJECT", {0.6f, 0.25f}, false},
        {"EQUIPMENT_ITEM_ENGINEER_PENCIL", {1.0f, 0.6f}, false},
        {"EQUIPMENT_ITEM_ENGINEER_TIE", {0.53f, 0.65f}, true},
        {"EQUIPMENT_ITEM_ENGINEER_SHOES", {0.7f, 0.3f}, true},
        {"EQUIPMENT_ITEM_JOKER_HAT", {0.58f, 0.91f}, true},
        {"EQUIPMENT_ITEM_JOKER_RED_BALL", {0.7f, 0.25f}, false},
        {"EQUIPMENT_ITEM_JOKER_CARDS", {0.95f, 0.1f}, false},
        {"EQUIPMENT_ITEM_JOKER_STAFF", {1.3f, 0.8f}, false},
        {"EQUIPMENT_ITEM_JOKER_JABOT", {0.53f, 0.8f}, true},
        {"EQUIPMENT_ITEM_JOKER_BOTS", {0.6f, 0.3f}, true},
    }};
    return rows;
}

// Gives null for a number outside the range, which callers must test. Item 54 reads index 53, the
// last row.
const ItemRow* itemRow(EquipmentItem item) {
    const int number = static_cast<int>(item);
    return equipmentItemIsValid(number) ? &itemRows()[static_cast<size_t>(number - 1)] : nullptr;
}

}  // namespace

EquipmentItem equipmentItemFirst() {
    return EquipmentItem::BEGINNER_CAP;
}

EquipmentItem equipmentItemLast() {
    return EquipmentItem::JOKER_BOOTS;
}

// Takes a plain int so that a stored number can be tested before it is treated as an item. Both
// ends are included.
bool equipmentItemIsValid(int number) {
    return number >= static_cast<int>(equipmentItemFirst()) &&
           number <= static_cast<int>(equipmentItemLast());
}

EquipmentType equipmentItemEquipmentType(EquipmentItem item) {
    // This is the order of items within a set, not the numbering of EquipmentType: the right hand
    // (5) comes before the left hand (4).
    static const std::array<EquipmentType, ITEMS_PER_SET> slotsInSet{
        EquipmentType::HEAD,      EquipmentType::FACE, EquipmentType::RIGHT_HAND,
        EquipmentType::LEFT_HAND, EquipmentType::BODY, EquipmentType::BOOTS};
    const int number = static_cast<int>(item);
    if (!equipmentItemIsValid(number))
        return EquipmentType::none;
    // Works because sets follow one another without gaps. PIRATE_SWORD is 10, and (10 - 1) % 6 = 3
    // gives LEFT_HAND.
    return slotsInSet[static_cast<size_t>((number - 1) % ITEMS_PER_SET)];
}

engine::Vec2 equipmentItemPos(EquipmentItem item) {
    const ItemRow* row = itemRow(item);
    return row ? row->pos : engine::Vec2();
}

bool equipmentItemIsAbove(EquipmentItem item) {
    const ItemRow* row = itemRow(item);
    return row ? row->above : true;
}

TextureName equipmentItemTextureName(EquipmentItem item) {
    const int number = static_cast<int>(item);
    if (!equipmentItemIsValid(number))
        return TextureName::none;
    // The constant is one less than the first picture, so item 1 gets equipmentItemBeginnerCap
    // itself. The item pictures in TextureName must stay in item order without gaps.
    return static_cast<TextureName>(FIRST_ITEM_TEXTURE + number);
}

TextureName equipmentItemInventoryTextureName(EquipmentItem item) {
    return equipmentItemTextureName(item);
}

bool equipmentItemRequireHeadBold(EquipmentItem item) {
    // Only the HEAD slot counts; a FACE item does not, although it is carried by the same
    // character part.
    return equipmentItemEquipmentType(item) == EquipmentType::HEAD;
}

std::string equipmentItemName(EquipmentItem item) {
    const ItemRow* row = itemRow(item);
    return row ? LanguageManager::getString(row->nameKey) : std::string();
}

int equipmentItemAvailableLevel(EquipmentItem item) {
    // An invalid item belongs to no set, and that set's level is 0.
    return equipmentSetAvailableLevel(equipmentSetForItem(item));
}

int equipmentItemPrice(EquipmentItem item) {
    const float setPrice = static_cast<float>(equipmentSetPrice(equipmentSetForItem(item)));
    // The item pays its slot's share of the set price, with any fraction cut off. A set price of
    // 1000 gives 200 for a head item and 100 for a face item. For an invalid item both factors are
    // 0.
    return static_cast<int>(equipmentTypePricePart(equipmentItemEquipmentType(item)) * setPrice);
}
