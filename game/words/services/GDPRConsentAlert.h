#pragma once

#include <functional>

#include "game/app/BaseAlert.h"

// The consent question: OK answers yes, cancel answers no. The hosting scene sets the answer callback
// before it shows the alert.
class GDPRConsentAlert : public BaseAlert {
  public:
    static GDPRConsentAlert* create();
    bool init() override;
    void okPressed() override;
    void cancelPressed() override;

    std::function<void(GDPRConsentAlert* alert, bool answer)> answerCallback;

  private:
    void answer(bool personalised);
    bool answered_ = false;
};
