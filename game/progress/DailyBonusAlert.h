#pragma once

#include <vector>

#include "game/app/BaseNode.h"
#include "game/app/MoneyAlert.h"
#include "game/progress/DailyBonusData.h"

class DailyBonusNode;

// The daily bonus calendar: twelve day cells in four rows of three, the days taken marked and today's
// pulsing. OK (or the bot's close) pays today's bonus at once and stores it; the payment plays out (a
// count-up, or rubies flying to the panel) and the alert then closes by itself. Only one payment is ever
// made, whatever number of closes follow.
class DailyBonusAlert : public MoneyAlert {
  public:
    // Ask DailyBonusManager::isDailyBonusAvailable() just before: it sets today's index.
    static DailyBonusAlert* create();
    bool init() override;
    void setupLocalization() override;
    // Pays, then closes once the payment has played out.
    void close() override;

    BaseNode* getContainer() const { return container; }
    const std::vector<DailyBonusNode*>& getDayCells() const { return dayCells; }
    int getToday() const { return today; }
    bool isPaid() const { return state != State::waiting; }

  private:
    enum class State { waiting, paying, closed };

    void setupUI();
    void setupNodes();
    void pay();
    void flyRubies(int count);
    void finish();

    BaseNode* container = nullptr;  // children
    std::vector<DailyBonusNode*> dayCells;
    std::vector<DailyBonusData> bonuses;
    int today = 0;
    State state = State::waiting;
};
