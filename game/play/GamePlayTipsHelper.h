#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "game/barriers/BarrierType.h"
#include "game/play/GameTipType.h"
#include "game/tasks/TaskType.h"

// The tips already shown, kept as one JSON record in the store. Members this code does not know are kept
// in their place.
class GamePlayTipsHelper {
  public:
    GamePlayTipsHelper();

    // A record that is not a JSON object counts as empty; a list member that is not an array of integers
    // counts as empty (its integers are kept when some elements are not).
    void load();
    // Test and record in one step: false when already shown; otherwise recorded, stored, true.
    bool canShowGameTip(GameTipType type);
    bool canShowTaskTip(TaskType type);
    bool canShowBarrierTip(BarrierType type);
    void save();

    const std::vector<GameTipType>& getGameTips() const { return gameTips; }
    const std::vector<TaskType>& getTaskTips() const { return taskTips; }
    const std::vector<BarrierType>& getBarrierTips() const { return barrierTips; }

  private:
    template <typename T>
    void loadVector(const char* key, std::vector<T>& values);
    template <typename T>
    void saveVector(const char* key, const std::vector<T>& values);
    template <typename T>
    bool record(std::vector<T>& values, T value);

    std::vector<GameTipType> gameTips;
    std::vector<TaskType> taskTips;
    std::vector<BarrierType> barrierTips;
    rapidjson::Document document;
};
