#pragma once

#include <string>

// Every value the game keeps in the key-value store; the number is the index of its key.
enum class UserDefaultsItem {
    none = 0,
    livesCount = 1,
    livesChangeTime = 2,
    levelFirstTime = 3,
    exercisesData = 4,
    giftAdLevel = 5,
    setBonusContinueLevelTime = 6,
    homeTipJson = 7,
    gameTipJson = 8,
    rateAppShownFlag = 9,
    inventorySelectedBookmarkIndex = 10,
    languageGame = 11,
    languageApp = 12,
    soundOn = 13,
    musicOn = 14,
    dailyBonusTime = 15,
    dailyBonusDay = 16,
    dailyBonusSteadyTimestamp = 17,
    dailyQuestJson = 18,
    deviceName = 20,
    gameData = 21,
    offeredWordsJson = 22,
    europeanUnion = 23,
    gdprPersonalized = 24,
    dailyBonusBootId = 25,
    end = 26,
};

// The stored key of the item; empty for none, 19, the end and anything outside the range.
std::string userDefaultsItemKey(UserDefaultsItem item);
