#pragma once

#include "engine/scene/Label.h"
#include "game/app/BaseAlert.h"
#include "game/app/BaseButton.h"
#include "game/home/RateAlertState.h"

// The prompt that asks whether the player likes the game: yes leads to the invitation to rate it, no to
// the invitation to write to us. Yes in those steps runs the owner's callback (the owner opens the link and
// closes the prompt); no closes it. A callback that is not set does nothing.
class RateAlert : public BaseAlert {
  public:
    static RateAlert* create();
    bool init() override;
    void setupLocalization() override { refresh(); }

    void yesPressed();
    void noPressed();

    RateAlertState getState() const { return state; }
    engine::Label* getTextLabel() const { return textLabel; }
    BaseButton* getYesButton() const { return yesButton; }
    BaseButton* getNoButton() const { return noButton; }

    AlertCallback rateCallback;
    AlertCallback feedbackCallback;

  private:
    void setupUI();
    // The texts of the current step.
    void refresh();
    void call(const AlertCallback& callback);

    RateAlertState state = RateAlertState::INIT;
    engine::Label* textLabel = nullptr;  // children
    BaseButton* yesButton = nullptr;
    BaseButton* noButton = nullptr;
};
