#include <map>

#include "game/app/UserDefaultsManager.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/DailyQuestType.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

struct QuestState {
    int value;
    bool claimed;
    bool operator==(const QuestState&) const = default;
};

std::map<DailyQuestType, QuestState> questStates(const DailyQuestManager& manager) {
    std::map<DailyQuestType, QuestState> states;
    for (DailyQuestType type : dailyQuestTypeAllValues())
        states[type] = {manager.getValue(type), manager.isRewardClaimed(type)};
    return states;
}

}  // namespace

// Any stored daily-quest record: a quest loaded between 0 and its target completes with enough progress
// and never passes the target; one stored above it (edited data) is never completed, and further progress
// never overflows; what the manager stores loads back the same.
QM_FUZZ_TARGET(daily_quests_record) {
    useScratchDataFolder();
    UserDefaultsManager::getInstance()->setStringValue(UserDefaultsItem::dailyQuestJson,
                                                       fuzzText(data, size));
    DailyQuestManager::resetInstance();
    DailyQuestManager* manager = DailyQuestManager::getInstance();
    fuzzRequire(manager->getRewardCount() >= 0 &&
                    manager->getRewardCount() <= static_cast<int>(dailyQuestTypeAllValues().size()),
                "rewards waiting are at most one per quest");
    for (DailyQuestType type : dailyQuestTypeAllValues()) {
        const int target = dailyQuestTypeMaxValue(type);
        const int loaded = manager->getValue(type);
        for (int step = 0; step <= target; ++step)
            manager->updateQuest(type);
        if (loaded >= 0 && loaded <= target) {
            fuzzRequire(manager->isQuestCompleted(type) && manager->getValue(type) == target,
                        "progress from within the range completes the quest and stops at its target");
        }
        if (loaded > target)
            fuzzRequire(!manager->isQuestCompleted(type), "progress above the target never completes");
    }

    const auto states = questStates(*manager);
    DailyQuestManager::resetInstance();
    fuzzRequire(questStates(*DailyQuestManager::getInstance()) == states,
                "the stored quests load back the same");
    DailyQuestManager::resetInstance();
}
