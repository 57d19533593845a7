/*
 * Turns an item into its key in the key-value store by using the enum's number as an index into a
 * table.
 */
#include "game/app/UserDefaultsItem.h"

#include <array>

namespace {

// Order is the contract: entry n belongs to item n, and the empty entry at 19 keeps later keys in
// place. A size larger than the list would leave null pointers, from which std::string can't be
// built.
const std::array<const char*, 27> keyTable = {
    "",
    "livesCountKey",
    "livesChangeTimeKey",
    "levelFirstTimeKey",
    "exercisesDataKey",
    "giftAdLevelKey",
    "setBonusContinueLevelTimeKey",
    "homeTipJsonKey",
    "gameTipJsonKey",
    "rateAppShownFlagKey",
    "inventorySelectedBookmarkIndexKey",
    "languageGameKey",
    "languageAppKey",
    "soundOnKey",
    "musicOnKey",
    "dailyBonusTimeKey",
    "dailyBonusDayKey",
    "dailyBonusSteadyTimestampKey",
    "dailyQuestJsonKey",
    "",
    "deviceNameKey",
    "gameDataKey",
    "offeredWordsJsonKey",
    "europeanUnionKey",
    "gdprPersonalizedKey",
    "dailyBonusBootIdKey",
    "",
};

}  // namespace

std::string userDefaultsItemKey(UserDefaultsItem item) {
    const int index = static_cast<int>(item);
    if (index < 0 || index >= static_cast<int>(keyTable.size()))
        return {};
    return keyTable[index];
}
