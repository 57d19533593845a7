/*
 * Maps a step of the rate prompt to its texts, looked up by key on each call, so a caller that
 * asks again after a language change needs no reset here.
 */
#include "game/home/RateAlertState.h"

#include "game/words/LanguageManager.h"

std::string rateAlertStateText(RateAlertState state) {
    switch (state) {
        case RateAlertState::RATE:
            return LanguageManager::getString("RATE_ALERT_RATE_TEXT");
        case RateAlertState::FEEDBACK:
            return LanguageManager::getString("RATE_ALERT_FEEDBACK_TEXT");
        // Takes INIT as well as values outside the enum.
        default:
            return LanguageManager::getString("RATE_ALERT_INIT_TEXT");
    }
}

std::string rateAlertStateYesButtonTitle(RateAlertState state) {
    return LanguageManager::getString(state == RateAlertState::INIT ? "BUTTON_YES" : "BUTTON_AGREE");
}

std::string rateAlertStateNoButtonTitle(RateAlertState state) {
    return LanguageManager::getString(state == RateAlertState::INIT ? "BUTTON_NO" : "BUTTON_NO_THANKS");
}
