/*
 * Picks the interface text for one line of the level-completed alert, looking it up anew on each
 * call rather than keeping it.
 */
#include "game/play/LevelScores.h"

#include "game/words/LanguageManager.h"

std::string scoreTypeName(ScoreType type) {
    switch (type) {
        case ScoreType::bonus:
            return LanguageManager::getString("GAME_COMPLETED_SCORE_BONUS");
        case ScoreType::total:
            return LanguageManager::getString("GAME_COMPLETED_SCORE_TOTAL");
        default:
            return LanguageManager::getString("GAME_COMPLETED_SCORE_BASE");
    }
}
