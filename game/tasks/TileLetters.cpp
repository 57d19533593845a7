/*
 * Collects one letter per tile, repeats included; every pointer is dereferenced, so none may be
 * null.
 */
#include "game/tasks/TileLetters.h"

#include "game/play/LetterNode.h"

std::vector<std::string> tileLetters(const std::vector<LetterNode*>& tiles) {
    std::vector<std::string> letters;
    letters.reserve(tiles.size());
    for (LetterNode* tile : tiles)
        letters.push_back(tile->getLetter());
    return letters;
}
