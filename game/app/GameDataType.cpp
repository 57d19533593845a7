/*
 * Answers the JSON key, the default and the int flag of a save item from one table indexed by the
 * enumerator's value. Those lookups go through info(), so a value outside the table is treated
 * like none: default 0 and not an int.
 */
#include "game/app/GameDataType.h"

#include <array>

namespace {

struct ItemInfo {
    const char* key;
    int defaultInt;
    bool isInt;
};

// Rows must stand in the order of the enumerator values: ownItems is 4 and so reads the fifth row.
// An item inserted in the middle of one list needs the same place in the other.
const std::array<ItemInfo, 9> itemTable = {{
    {"none", 0, false},
    {"level", 1, true},
    {"coins", 0, true},
    {"ruby", 0, true},
    {"ownItems", 0, false},
    {"equippedItems", 0, false},
    {"anyLetterHintCount", 10, true},
    {"wordHintCount", 10, true},
    {"refreshLettersHintCount", 10, true},
}};

const ItemInfo& info(GameDataType type) {
    const int index = static_cast<int>(type);
    return itemTable[index >= 0 && index < static_cast<int>(itemTable.size()) ? index : 0];
}

}  // namespace

// Built by hand and without none, so a new enumerator is not listed until it is added here.
std::vector<GameDataType> gameDataTypeAllValues() {
    return {GameDataType::level,         GameDataType::coins,
            GameDataType::ruby,          GameDataType::ownItems,
            GameDataType::equippedItems, GameDataType::anyLetterHintCount,
            GameDataType::wordHintCount, GameDataType::refreshLettersHintCount};
}

std::string gameDataTypeKey(GameDataType type) {
    return info(type).key;
}

int gameDataTypeDefaultInt(GameDataType type) {
    return info(type).defaultInt;
}

bool gameDataTypeIsInt(GameDataType type) {
    return info(type).isInt;
}

bool gameDataTypeIsIntVector(GameDataType type) {
    return type == GameDataType::ownItems || type == GameDataType::equippedItems;
}
