#pragma once

#include <functional>

#include "game/app/BaseAlert.h"

class BaseButton;

// The consent question of EU players: Learn More opens the privacy policy and
// leaves the dialog open; Yes and No answer once. The hosting scene sets the
// answer callback before it shows the alert.
class GDPRConsentAlert : public BaseAlert {
  public:
    static GDPRConsentAlert* create();
    bool init() override;

    std::function<void(GDPRConsentAlert* alert, bool answer)> answerCallback;

    BaseButton* getLearnMoreButton() const { return learnMoreButton_; }
    BaseButton* getYesButton() const { return yesButton_; }
    BaseButton* getNoButton() const { return noButton_; }
    engine::Label* getBodyLabel() const { return bodyLabel_; }

  private:
    void setupUI();
    BaseButton* addButton(const std::string& title, float y);
    void answer(bool personalised);

    engine::Label* bodyLabel_ = nullptr;  // children
    BaseButton* learnMoreButton_ = nullptr;
    BaseButton* yesButton_ = nullptr;
    BaseButton* noButton_ = nullptr;
    bool answered_ = false;
};
