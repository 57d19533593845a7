#pragma once

#include "game/app/BaseAlert.h"
#include "game/app/MoneyType.h"

class MoneyNode;

// The base of alerts that slide a currency panel in at the top left while they are shown.
class MoneyAlert : public BaseAlert {
  public:
    void close() override;
    void animationFinished(bool appeared) override;
    void addMoneyNodeAndAnimate();
    void refreshMoney();
    MoneyNode* getMoneyNode() const { return moneyNode_; }

    // Chosen by the subclass (or its owner) before the alert is shown; none shows no panel.
    MoneyType moneyType = MoneyType::none;

  private:
    MoneyNode* moneyNode_ = nullptr;  // a child of the modal layer
};
