#pragma once

#include <map>

#include "game/app/GameDataProtocol.h"
#include "game/app/MoneyType.h"

// Holds the counts of both currencies and mirrors every change into the live save record; callers store
// the record and refresh what shows the counts.
class MoneyManager final : public GameDataProtocol {
  public:
    static MoneyManager* getInstance();
    // Drops the manager; tests call it between cases.
    static void resetInstance();

    int getCount(MoneyType type) const;
    void add(MoneyType type, int count);
    // false, changing nothing, when there is too little.
    bool spend(MoneyType type, int count);
    // Reads both counts from the live record.
    void refreshGameData() override;

  private:
    MoneyManager() = default;
    void setCount(MoneyType type, int count);

    std::map<MoneyType, int> counts_;
};
