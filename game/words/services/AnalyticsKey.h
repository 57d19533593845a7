#pragma once

#include <string>

// Event categories; the numbers are the contract with the reporting code.
enum class AnalyticsKey {
    none = 0,
    error = 1,
    rules = 2,
    homeWatchGiftAd = 3,
    getLives = 4,
    sound = 5,
    music = 6,
    languageApp = 7,
    languageGame = 8,
    wrongWord = 9,
    offerWord = 10,
    openMailAppFailed = 11,
    equipmentShop = 12,
    equipmentSet = 13,
    characterSayOverflow = 14,
    characterTouched = 15,
    watchAd = 16,
    social = 17,
    gdpr = 18,
    adMob = 19,
    unityAds = 20,
    feedback = 21,
    rateApp = 22,
    coverSpreadLogicError = 23,
    coveredNodeIsNotGameNodeError = 24,
    tilesLayoutPositionsError = 25,
    tilesLayoutCountError = 26,
    vectorSafeElement = 27,
    enteredWordLength = 28,
    playLanguage = 29,
    hint = 30,
    rubySpend = 31,
    level = 32,
    coins = 33,
    levelWordsCount = 34,
    dailyQuest = 35,
    impossibleError = 36,
};

// The category text sent for the key; empty for none and for any value outside the list.
std::string analyticsKeyString(AnalyticsKey key);
