#pragma once

#include <string>
#include <vector>

// The items of the save record.
enum class GameDataType {
    none = 0,
    level = 1,
    coins = 2,
    ruby = 3,
    ownItems = 4,
    equippedItems = 5,
    anyLetterHintCount = 6,
    wordHintCount = 7,
    refreshLettersHintCount = 8,
};

std::vector<GameDataType> gameDataTypeAllValues();
// The JSON key of the item; "none" for any other value.
std::string gameDataTypeKey(GameDataType type);
int gameDataTypeDefaultInt(GameDataType type);
bool gameDataTypeIsInt(GameDataType type);
bool gameDataTypeIsIntVector(GameDataType type);
