#pragma once

#include <string>

// The steps of the rate prompt: the first question, then the invitation to rate or to write.
enum class RateAlertState : int {
    INIT = 0,
    RATE = 1,
    FEEDBACK = 2,
};

// The question of the step; any value other than RATE and FEEDBACK asks the first question.
std::string rateAlertStateText(RateAlertState state);
// Any value other than INIT gets the titles of the rate and write steps.
std::string rateAlertStateYesButtonTitle(RateAlertState state);
std::string rateAlertStateNoButtonTitle(RateAlertState state);
