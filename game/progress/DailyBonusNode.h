#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"
#include "game/progress/DailyBonusData.h"

// One day of the daily bonus calendar: its number, its amount and currency, a pulsing frame on today's
// cell and a mark on the days already taken.
class DailyBonusNode : public BaseNode {
  public:
    static DailyBonusNode* create();
    bool init() override;

    void setDays(int day, int today);
    void setData(const DailyBonusData& data);
    // Today's cell fades to taken; nothing for any other cell.
    void animateOwned(float duration);

    engine::Label* getDayLabel() const { return dayLabel; }
    engine::Label* getAmountLabel() const { return amountLabel; }
    engine::Sprite* getIcon() const { return icon; }
    engine::Sprite* getTodaySprite() const { return todaySprite; }
    engine::Sprite* getTakenSprite() const { return takenSprite; }

  private:
    void setup();
    void addTakenSprite();

    engine::Label* dayLabel = nullptr;  // children
    engine::Label* amountLabel = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Sprite* todaySprite = nullptr;
    engine::Sprite* takenSprite = nullptr;
};
