/*
 * Lists the tips and ties each to a level: the two word tips to level 1, the three hint tips to
 * level 2.
 */
#include "game/play/GameTipType.h"

// Leaves out none, which has no level.
std::vector<GameTipType> gameTipTypeAllValues() {
    using G = GameTipType;
    return {G::enterWord, G::wordCountLimit, G::anyLetterHint, G::wordHint, G::refreshLettersHint};
}

int gameTipTypeLevel(GameTipType type) {
    switch (type) {
        case GameTipType::enterWord:
        case GameTipType::wordCountLimit:
            return 1;
        case GameTipType::anyLetterHint:
        case GameTipType::wordHint:
        case GameTipType::refreshLettersHint:
            return 2;
        default:
            return 0;
    }
}
