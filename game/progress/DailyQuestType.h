#pragma once

#include <string>
#include <vector>

// The five daily quests; the numbers are the order of the stored record.
enum class DailyQuestType {
    levelComplete = 1,
    defeatBosses = 2,
    buyEquipment = 3,
    useHint = 4,
    watchAd = 5,
};

std::vector<DailyQuestType> dailyQuestTypeAllValues();
bool dailyQuestTypeIsValid(DailyQuestType type);
// Steps to complete the quest; 0 for a value outside 1 to 5.
int dailyQuestTypeMaxValue(DailyQuestType type);
// Rubies the quest pays: 5 for 1 to 4, 10 for every other value.
int dailyQuestTypeRubyCount(DailyQuestType type);
// The quest's member name in the stored record; "levelComplete" for any value outside 2 to 5.
std::string dailyQuestTypeKey(DailyQuestType type);
// The quest's task in the interface language, its target written in with the plural form it takes.
std::string dailyQuestTypeName(DailyQuestType type);
