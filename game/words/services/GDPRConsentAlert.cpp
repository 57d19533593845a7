#include "game/words/services/GDPRConsentAlert.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/words/LanguageManager.h"

GDPRConsentAlert* GDPRConsentAlert::create() {
    return engine::createInitialized<GDPRConsentAlert>();
}

bool GDPRConsentAlert::init() {
    if (!BaseAlert::init())
        return false;
    setTitle(LanguageManager::getString("GAME_MENU_PERSONAL_DATA_USING"));
    showOkButton(false);
    showCancelButton();
    setContentSize({SIZE::ALERT_WIDTH, titleHeight() + 10 + GAME::OBJECT_SIZE});
    return true;
}

void GDPRConsentAlert::okPressed() {
    answer(true);
}

void GDPRConsentAlert::cancelPressed() {
    answer(false);
}

void GDPRConsentAlert::answer(bool personalised) {
    if (answered_)
        return;
    answered_ = true;
    if (answerCallback)
        answerCallback(this, personalised);
    else
        close();
}
