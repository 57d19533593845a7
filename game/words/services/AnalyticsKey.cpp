/*
 * Turns an event category into its text by using the enum's number as an array index.
 */
#include "game/words/services/AnalyticsKey.h"

#include <array>

namespace {

// The order must follow the numbers of AnalyticsKey: "AdMob" stands at index 19 because adMob is
// 19. An entry inserted midway shifts every later text. If the size grows without a text, the last
// entry is null, and building a std::string from it is undefined.
const std::array<const char*, 37> categoryTexts = {
    "",
    "Error",
    "Rules",
    "HomeWatchGiftAd",
    "GetLives",
    "Sound",
    "Music",
    "LanguageApp",
    "LanguageGame",
    "WrongWord",
    "OfferWord",
    "OpenMailAppFailed",
    "EquipmentShop",
    "EquipmentSet",
    "CharacterSayOverflow",
    "CharacterTouched",
    "WatchAd",
    "Social",
    "GDPR",
    "AdMob",
    "UnityAds",
    "Feedback",
    "RateApp",
    "CoverSpreadLogicError",
    "CoveredNodeIsNotGameNodeError",
    "TilesLayoutPositionsError",
    "TilesLayoutCountError",
    "VectorSafeElement",
    "EnteredWordLength",
    "PlayLanguage",
    "Hint",
    "RubySpend",
    "Level",
    "Coins",
    "LevelWordsCount",
    "DailyQuest",
    "ImpossibleError",
};

}  // namespace

std::string analyticsKeyString(AnalyticsKey key) {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= static_cast<int>(categoryTexts.size()))
        return {};
    return categoryTexts[index];
}
