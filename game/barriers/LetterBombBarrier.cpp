/*
 * Runs the countdown of the bomb tiles: after a word, each live bomb outside it loses one step,
 * and destroyed ones wait out their reuse delay instead. Hints are built from the active bombs'
 * letters and cells.
 */
#include "game/barriers/LetterBombBarrier.h"

#include "engine/base/Create.h"
#include "game/barriers/LetterBombNode.h"

LetterBombBarrier* LetterBombBarrier::create() {
    return engine::createInitialized<LetterBombBarrier>();
}

GameNode* LetterBombBarrier::createNode() {
    LetterBombNode* node = LetterBombNode::create();
    if (node == nullptr)
        return nullptr;
    node->owner = this;
    // The bomb builds its ring of dots from this number.
    node->setMaxTime(bombTime);
    node->reuseDelay = reuseDelay;
    return node;
}

void LetterBombBarrier::update(const std::vector<LetterNode*>& wordLetters) {
    bool anyExploded = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The cast relies on createNode, which puts only LetterBombNode objects in this barrier.
        auto* bomb = static_cast<LetterBombNode*>(nodes[i]);
        // A bomb in the word is hit by the scene after this and does not count the word.
        if (bomb->used() && !bomb->getSelected()) {
            bomb->update();
            if (bomb->isBoom()) {
                explode(bomb);
                bomb->boomAnimated();
                anyExploded = true;
            }
        } else if (bomb->destroyed()) {
            bomb->updateReuseDelay();
        }
    }
    // Several bombs may run out on the same word; each is exploded in the loop, but this call is
    // made once for all of them.
    if (anyExploded)
        showExplosion();
}

void LetterBombBarrier::getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    std::vector<std::string> letters;
    for (GameNode* node : getActiveNodes())
        letters.push_back(static_cast<LetterBombNode*>(node)->getLetter());
    hintWordsContaining(letters, boardLetters, std::move(done));
}

// The word is not looked at: the cells are the same for any hinted word.
std::vector<GamePos> LetterBombBarrier::getHintGamePositions(const std::string& word) {
    std::vector<GamePos> cells;
    for (GameNode* node : getActiveNodes())
        cells.push_back(node->gamePos);
    return cells;
}
