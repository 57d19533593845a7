/*
 * Turns a level's outcome into text: one function looks up the translated line a player reads,
 * through LanguageManager, and the other returns a fixed, untranslated name.
 */
#include "game/play/GameResult.h"

#include "game/words/LanguageManager.h"

std::string gameResultDescription(GameResult result) {
    switch (result) {
        case GameResult::success:
            return LanguageManager::getString("GAME_RESULT_SUCCESS");
        case GameResult::wordCountLack:
            return LanguageManager::getString("GAME_RESULT_WORD_COUNT_LACK");
        case GameResult::allLettersCovered:
            return LanguageManager::getString("GAME_RESULT_ALL_LETTERS_COVERED");
        case GameResult::squidReached:
            return LanguageManager::getString("GAME_RESULT_SQUID_REACHED");
        // barrierBombGameOver has no case of its own and lands here. An enumerator added without a
        // case would also get the bomb's text, and with a default present compilers usually don't
        // warn.
        default:
            return LanguageManager::getString("GAME_RESULT_BARRIER_BOMB_GAME_OVER");
    }
}

std::string gameResultDebugName(GameResult result) {
    switch (result) {
        case GameResult::success:
            return "success";
        case GameResult::wordCountLack:
            return "wordCountLack";
        case GameResult::allLettersCovered:
            return "allLettersCovered";
        case GameResult::squidReached:
            return "squidReached";
        default:
            return "barrierBombGameOver";
    }
}
