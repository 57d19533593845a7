/*
 * Maps each state of the word-error panel to its main line, its second line and the visibility of
 * its add button. The functions hold no state, and the texts are looked up on each call.
 */
#include "game/play/WordErrorState.h"

#include "game/words/LanguageManager.h"

std::string wordErrorStateText(WordErrorState state) {
    switch (state) {
        case WordErrorState::emptyWord:
            return LanguageManager::getString("GAME_ERROR_EMPTY_WORD");
        case WordErrorState::shortWord:
            return LanguageManager::getString("GAME_ERROR_SHORT_WORD");
        case WordErrorState::wordSent:
            return LanguageManager::getString("GAME_ADD_WORD_RESULT");
        default:
            return LanguageManager::getString("GAME_ERROR_WRONG_WORD");
    }
}

std::string wordErrorStateInfo(WordErrorState state) {
    switch (state) {
        // Both wrong-word states share this line, so when the panel comes to rest and starts
        // offering the word, only the button changes.
        case WordErrorState::wrongWord:
        case WordErrorState::wrongWordAddOffered:
            return LanguageManager::getString("GAME_ERROR_WRONG_WORD_INFO");
        default:
            return "";
    }
}

bool wordErrorStateShowAddButton(WordErrorState state) {
    return state == WordErrorState::wrongWordAddOffered;
}
