#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/app/TipType.h"
#include "game/play/GamePlayTipsHelper.h"
#include "game/play/GameTipType.h"

// Knows the first level of every explained task and barrier kind and picks the tips a level is due to
// show, remembering across launches which were shown.
class GamePlayTipsManager {
  public:
    static GamePlayTipsManager* getInstance();
    // Drops the manager; the next use reads the stored record again.
    static void resetInstance();

    // The walk over levels; it ends at the hardest level even if some kind never turned up.
    void fillTypes();
    std::vector<TextTipData> gameNodeTipsForLevel(int level);
    void addGameTips(std::vector<TextTipData>& tips, int level);
    void addTaskTips(std::vector<TextTipData>& tips, int level);
    void addBarrierTips(std::vector<TextTipData>& tips, int level);
    // The first word-task kind first met in this level and not explained yet; records it.
    TaskType wordTaskFirstTimeForLevel(int level);
    // False once the tip's level has passed; otherwise test and record.
    bool canShowGameTipEarlier(GameTipType type, int level);
    TextTipData gameTipTypeGetData(GameTipType type);

    const std::map<TaskType, int>& getWordTaskLevels() const { return wordTaskLevels; }
    const std::map<TaskType, int>& getTaskLevels() const { return taskLevels; }
    const std::map<BarrierType, int>& getBarrierLevels() const { return barrierLevels; }
    GamePlayTipsHelper& getTips() { return tips; }

  private:
    GamePlayTipsManager();

    std::map<TaskType, int> wordTaskLevels;
    std::map<TaskType, int> taskLevels;
    std::map<BarrierType, int> barrierLevels;
    GamePlayTipsHelper tips;
};

// The general tip's text: "HINT_ONE" "name" description for the hints.
std::string gameTipTypeText(GameTipType type);
