#pragma once

#include <map>
#include <set>

#include <rapidjson/document.h>

#include "game/app/AppChangeStateProtocol.h"
#include "game/progress/DailyQuestType.h"

// Counts the daily quests' progress and claimed rewards, stores them at every change and lets the
// claimed quests start again on a new local day (a date with its year).
class DailyQuestManager final : public AppChangeStateProtocol {
  public:
    static DailyQuestManager* getInstance();
    // Drops the manager and its timer; the next use loads it again from storage.
    static void resetInstance();

    void applicationDidEnterBackground() override;
    // Processes a day that began while the application was away, and arms the midnight timer again.
    void applicationWillEnterForeground() override;

    // One step of progress; nothing once the quest is at its target (or for a value outside 1 to 5).
    void updateQuest(DailyQuestType type);
    bool isQuestCompleted(DailyQuestType type) const;
    int getValue(DailyQuestType type) const;
    // Marks the reward as paid; the caller pays it.
    void claimReward(DailyQuestType type);
    bool isRewardClaimed(DailyQuestType type) const;
    // Completed quests whose reward is still waiting.
    int getRewardCount() const;

  private:
    DailyQuestManager();
    ~DailyQuestManager();

    void loadAllFromJson();
    void saveAllToJson();
    void saveJson(const rapidjson::Document& document);
    // Completed and claimed quests start again; others keep their progress.
    void resetClaimed();
    // Moves the record to today when the local day is another one; answers whether it did.
    bool takeDayFromClock();
    void startTimer();
    void dayTimerFired();

    std::map<DailyQuestType, int> progress_;
    std::set<DailyQuestType> claimed_;
    // The local day the state belongs to.
    int year_ = 0;
    int dayOfYear_ = 0;
};
