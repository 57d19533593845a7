/*
 * Holds the rules of each home tip: its place in the order, its window of player levels, whether
 * it is due and its text. homeTipTypeCanShow() combines the window with the state of the quest and
 * exercise managers. Whether a tip was shown before plays no part here.
 */
#include "game/home/HomeTipType.h"

#include <limits>

#include "game/app/UserInfoManager.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/ExercisesManager.h"
#include "game/words/LanguageManager.h"

// The order here is the order in which the tips are tested and returned for showing. none is left
// out.
std::vector<HomeTipType> homeTipTypeAllValues() {
    return {HomeTipType::RULES, HomeTipType::LANGUAGES, HomeTipType::INVENTORY, HomeTipType::EXERCISES,
            HomeTipType::DAILY_QUEST};
}

int homeTipTypeMinLevel(HomeTipType type) {
    switch (type) {
        case HomeTipType::none:
            // With a maximum of 0 below, this gives none a window that no level fits.
            return std::numeric_limits<int>::max();
        case HomeTipType::INVENTORY:
            return 3;
        default:
            return 1;
    }
}

int homeTipTypeMaxLevel(HomeTipType type) {
    switch (type) {
        case HomeTipType::none:
            return 0;
        case HomeTipType::RULES:
        case HomeTipType::LANGUAGES:
            return 10;
        default:
            return 100;
    }
}

bool homeTipTypeCanShow(HomeTipType type) {
    if (type == HomeTipType::none)
        return false;
    if (type == HomeTipType::DAILY_QUEST)
        return DailyQuestManager::getInstance()->getRewardCount() > 0;
    const int level = UserInfoManager::getInstance()->gameData()->getLevel();
    // Both ends belong to the window. At level 2 the rules, languages and exercises tips fit but
    // the inventory tip does not; at level 11 inventory and exercises fit, while rules and
    // languages have ended at 10.
    const bool inWindow = homeTipTypeMinLevel(type) <= level && level <= homeTipTypeMaxLevel(type);
    if (type == HomeTipType::EXERCISES)
        return inWindow && !ExercisesManager::getInstance()->isMaxLevel();
    return inWindow;
}

std::string homeTipTypeText(HomeTipType type) {
    switch (type) {
        case HomeTipType::none:
            return "";
        case HomeTipType::LANGUAGES:
            return LanguageManager::getString("GAME_RULE_LANGUAGES_TEXT");
        case HomeTipType::INVENTORY:
            return LanguageManager::getString("APP_HINT_INVENTORY");
        case HomeTipType::EXERCISES:
            return LanguageManager::getString("APP_HINT_EXERCISES");
        case HomeTipType::DAILY_QUEST:
            return LanguageManager::getString("APP_HINT_DAILY_QUEST");
        default:
            return LanguageManager::getString("APP_HINT_RULES");
    }
}
