#include "game/barriers/CoverSpreadLogic.h"

#include "game/app/Constants.h"
#include "game/barriers/CoverNode.h"
#include "game/play/LetterNode.h"

void CoverSpreadLogic::uncoverExtraLetters() {
    int left = 2 * COMMON::WORD_LENGTH_MIN;
    for (GameNode* cover : addedCovers) {
        if (cover->destroyed())
            continue;
        if (dynamic_cast<LetterNode*>(cover->getParent()) != nullptr) {
            cover->reset();
            cover->destroy();
        }
        if (--left == 0)
            return;
    }
}
