#pragma once

#include "game/progress/BaseStoreData.h"

// The stored exercise level with the steady-clock second it was saved at, as {"time":T,"level":L}.
class ExercisesData final : public BaseStoreData {
  public:
    // An empty record, to be filled by setData.
    ExercisesData() = default;
    ExercisesData(int time, int level);

    // Only a JSON object is read; a member that is absent or not an integer reads as 0.
    void setData(const engine::Bytes& bytes) override;
    engine::Bytes getData() const override;

    bool isEmpty() const { return empty_; }
    int getTime() const { return time_; }
    int getLevel() const { return level_; }

  private:
    bool empty_ = true;
    int time_ = 0;
    int level_ = 0;
};
