#pragma once

#include <string>

#include "game/app/TextureName.h"
#include "game/play/HintType.h"

// The entries of the action menus.
enum class ActionType : int {
    none = 0,
    watchGiftAd = 2,
    rateApp = 3,
    errorReport = 4,
    vkGroup = 5,
    fbGroup = 6,
    cancelLevel = 7,
    restartLevel = 8,
    goBackHome = 9,
    soundOn = 10,  // sound is on; pressing turns it off
    soundOff = 11,
    musicOn = 12,
    musicOff = 13,
    languageApp = 14,
    languageGame = 15,
    privacyPolicy = 16,      // a text entry
    personalDataUsing = 17,  // a text entry
    anyLetterHintForRuby = 18,
    wordHintForRuby = 19,
    refreshLettersHintForRuby = 20,
};

// The entry's icon; none for the text entries and anything outside the table.
TextureName actionTypeTextureName(ActionType action);
// The entry's localised text; "EMPTY_NAME" for anything outside the table.
std::string actionTypeName(ActionType action);
HintType actionTypeGetHintType(ActionType action);
// Whether the entry's icon pulses to draw the eye.
bool actionTypeScaleAnimation(ActionType action);
