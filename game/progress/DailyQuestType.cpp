/*
 * Holds the fixed facts of the quests in one table, from which the key, target and name are read
 * by quest number; the reward follows a rule of its own.
 */
#include "game/progress/DailyQuestType.h"

#include <array>

#include "game/app/TextFormat.h"
#include "game/words/LanguageManager.h"

namespace {

struct QuestRow {
    const char* key;
    int maxValue;
    const char* nameKey;
};

// Indexed by the quest number minus one; a number outside 1 to 5 reads the first row's key and name.
const std::array<QuestRow, 5> QUEST_ROWS{{
    {"levelComplete", 10, "DAILY_QUEST_LEVEL_COMPLETE"},
    {"defeatBosses", 2, "DAILY_QUEST_DEFEAT_BOSSES"},
    {"buyEquipment", 3, "DAILY_QUEST_BUY_EQUIPMENT"},
    {"useHint", 10, "DAILY_QUEST_USE_HINT"},
    {"watchAd", 3, "DAILY_QUEST_WATCH_AD"},
}};

const QuestRow& rowOrFirst(DailyQuestType type) {
    // Quest 4 reads index 3. Validity is tested before the subtraction, so a number of 0 cannot
    // wrap round to a huge index.
    return QUEST_ROWS[dailyQuestTypeIsValid(type) ? static_cast<size_t>(type) - 1 : 0];
}

}  // namespace

std::vector<DailyQuestType> dailyQuestTypeAllValues() {
    return {DailyQuestType::levelComplete, DailyQuestType::defeatBosses, DailyQuestType::buyEquipment,
            DailyQuestType::useHint, DailyQuestType::watchAd};
}

bool dailyQuestTypeIsValid(DailyQuestType type) {
    const int number = static_cast<int>(type);
    return number >= 1 && number <= static_cast<int>(QUEST_ROWS.size());
}

int dailyQuestTypeMaxValue(DailyQuestType type) {
    // A value that is no quest gets 0 here rather than the first row's target of 10.
    return dailyQuestTypeIsValid(type) ? rowOrFirst(type).maxValue : 0;
}

int dailyQuestTypeRubyCount(DailyQuestType type) {
    const int number = static_cast<int>(type);
    // Quests 1 to 4 pay 5 and the fifth pays 10, 30 for a full set.
    return number >= 1 && number <= 4 ? 5 : 10;
}

// The manager stores progress under these keys, so renaming one makes that quest's saved progress
// read as 0.
std::string dailyQuestTypeKey(DailyQuestType type) {
    return rowOrFirst(type).key;
}

std::string dailyQuestTypeName(DailyQuestType type) {
    const QuestRow& row = rowOrFirst(type);
    return formatText(LanguageManager::getString(row.nameKey, row.maxValue), {row.maxValue});
}
