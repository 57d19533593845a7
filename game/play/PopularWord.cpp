/*
 * Turns random free tiles into the letters of one popular word, so that the word can be found on
 * the board.
 */
#include "game/play/PopularWord.h"

#include <algorithm>
#include <string>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/app/StringUtils.h"
#include "game/play/LetterNode.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LettersManager.h"

void setPopularWordOnLetters(std::vector<LetterNode*> tiles) {
    const int tileCount = static_cast<int>(tiles.size());
    if (tileCount < COMMON::WORD_LENGTH_MIN)
        return;
    // Capped by the tile count, so the drawn length never asks for more letters than there are
    // tiles.
    const int length =
        engine::Random::uniformInt(COMMON::WORD_LENGTH_MIN, std::min(tileCount, COMMON::WORD_LENGTH_MAX));
    const std::vector<std::string> letters =
        stringSplitOnSymbols(DatabaseManager::getInstance()->getRandomPopularWord(length));
    if (letters.empty() || letters.size() > tiles.size())
        return;
    // The tiles came by value, so shuffling leaves the caller's order alone.
    std::shuffle(tiles.begin(), tiles.end(), engine::Random::engine());
    LettersManager* supply = LettersManager::getInstance();
    for (size_t i = 0; i < letters.size() && i < static_cast<size_t>(length); ++i) {
        // Must run before setLetter, while the tile still knows the letter it is giving up.
        supply->removedLetter(tiles[i]->getLetter());
        supply->addedLetter(letters[i]);
        tiles[i]->setLetter(letters[i]);
    }
}
