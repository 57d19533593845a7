/*
 * Holds the level tables of the set bonuses and turns a kind and value into a player's line of
 * text. A level index picks a value from the kind's list; that plain float is later passed back
 * with the same kind, which alone decides whether it is read as a share, a count or seconds. The
 * wording comes from LanguageManager by key, so a new kind needs its entry in each switch where
 * the default does not suit it.
 */
#include "game/progress/SetBonusType.h"

#include <cmath>

#include "game/app/TextFormat.h"
#include "game/app/VectorSafeElement.h"
#include "game/words/LanguageManager.h"

namespace {

constexpr int SECONDS_PER_HOUR = 3600;

std::string text(const char* key) {
    return LanguageManager::getString(key);
}

std::string plural(const char* key, int count) {
    return LanguageManager::getString(key, count);
}

// Whole counts pass unchanged and a fraction counts as one more, so 1.2 reads as 2.
int roundedUp(float value) {
    return static_cast<int>(std::ceil(value));
}

// Values are shares of one: 0.25 gives 25. The cast drops what is left beyond a whole percent, so
// 0.056 gives 5.
int percent(float value) {
    return static_cast<int>(value * 100.0f);
}

// The rounded count is both printed and used to choose the plural form, so number and noun agree.
std::string hintsDescription(float value, const char* hintNameKey) {
    const int count = roundedUp(value);
    return formatText(text("EQUIPMENT_BONUS_HINTS"),
                      {count, plural("HINT", count), text(hintNameKey), text("EQUIPMENT_BONUS_EVERY_LEVEL")});
}

std::string percentDescription(float value, const char* whatKey) {
    return formatText(text("EQUIPMENT_BONUS_PERCENT"), {percent(value), text(whatKey)});
}

std::string countDescription(float value, const char* unitKey, const char* whenKey) {
    const int count = roundedUp(value);
    return formatText("+%d %s %s", {count, plural(unitKey, count), text(whenKey)});
}

}  // namespace

std::vector<SetBonusType> setBonusTypeAllValues() {
    std::vector<SetBonusType> types;
    // Relies on the kinds being numbered 1 to 9 without gaps; none is left out.
    for (int number = 1; number <= 9; ++number)
        types.push_back(static_cast<SetBonusType>(number));
    return types;
}

// The length of a list also limits equipmentSetBonuses, which stops raising a kind at its last
// index: LETTER_HINTS can reach index 4, while REFRESH_HINTS stays at 0.
std::vector<float> setBonusTypeLevels(SetBonusType type) {
    switch (type) {
        case SetBonusType::none:
            return {};
        case SetBonusType::COINS:
            return {0.05f, 0.10f, 0.15f, 0.20f};
        case SetBonusType::LETTER_HINTS:
            return {1, 2, 3, 4, 5};
        case SetBonusType::REFRESH_HINTS:
            return {1};
        case SetBonusType::LIVES_RECOVERY:
            return {0.05f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.45f, 0.50f};
        case SetBonusType::CONTINUE_LEVEL:
            // Seconds, falling as the level rises: index 0 is 10800, which reads as 3 hours, and
            // index 2 is 3600, or 1 hour.
            return {10800, 7200, 3600};
        default:
            return {1, 2, 3};
    }
}

float setBonusTypeValue(SetBonusType type, int index) {
    return vectorSafeElement(setBonusTypeLevels(type), index);
}

std::string setBonusTypeDescription(SetBonusType type, float value) {
    switch (type) {
        case SetBonusType::COINS:
            return percentDescription(value, "EQUIPMENT_BONUS_COINS");
        case SetBonusType::LETTER_HINTS:
            return hintsDescription(value, "GAME_HINT_LETTER");
        case SetBonusType::WORD_HINTS:
            return hintsDescription(value, "GAME_HINT_WORD");
        case SetBonusType::REFRESH_HINTS:
            return hintsDescription(value, "GAME_HINT_REFRESH");
        case SetBonusType::LIVES_RECOVERY:
            return percentDescription(value, "EQUIPMENT_BONUS_RECOVERY_OF_LIVES");
        case SetBonusType::EXTRA_WORDS:
            return countDescription(value, "MOVE", "EQUIPMENT_BONUS_EVERY_LEVEL");
        case SetBonusType::RUBIES_EVERY_LEVEL:
            return countDescription(value, "RUBY", "EQUIPMENT_BONUS_EVERY_LEVEL");
        case SetBonusType::RUBIES_FIRST_TRY:
            return countDescription(value, "RUBY", "EQUIPMENT_BONUS_EVERY_LEVEL_FIRST_TRY");
        case SetBonusType::CONTINUE_LEVEL: {
            // The division is done in float, so a part of an hour rounds up: 5400 would read as 2.
            const int hours = roundedUp(value / SECONDS_PER_HOUR);
            return formatText("%s %d %s",
                              {text("EQUIPMENT_BONUS_CONTINUE_LEVEL"), hours, plural("HOUR", hours)});
        }
        default:
            return {};
    }
}

HintType setBonusTypeGetHintType(SetBonusType type) {
    switch (type) {
        case SetBonusType::LETTER_HINTS:
            return HintType::anyLetter;
        case SetBonusType::WORD_HINTS:
            return HintType::word;
        case SetBonusType::REFRESH_HINTS:
            return HintType::refreshLetters;
        default:
            return HintType::none;
    }
}
