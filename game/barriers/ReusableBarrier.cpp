/*
 * Sets the reuse delay and works out the word hints for objects that are cleared by letters beside
 * them. Both hint methods walk the active objects from the lowest row upwards.
 */
#include "game/barriers/ReusableBarrier.h"

#include <algorithm>

#include "game/play/GameNode.h"
#include "game/play/LetterNode.h"

namespace {

constexpr int kReuseDelay = 2;

}  // namespace

void ReusableBarrier::config(int difficulty, const std::vector<GamePos>& taskPositions) {
    // Comes before the base configuration so that an object created during it can already copy the
    // delay.
    reuseDelay = kReuseDelay;
    BaseBarrier::config(difficulty, taskPositions);
}

std::vector<GameNode*> ReusableBarrier::activeNodesFromBottom() const {
    std::vector<GameNode*> active = getActiveNodes();
    // The stable sort keeps objects of the same row in the order getActiveNodes gave them.
    std::stable_sort(active.begin(), active.end(),
                     [](GameNode* a, GameNode* b) { return a->gamePos.y < b->gamePos.y; });
    return active;
}

void ReusableBarrier::getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    std::vector<std::string> letters;
    for (GameNode* node : activeNodesFromBottom()) {
        appendNeighbourLetters(node->gamePos, boardLetters, letters);
        // Stops at the lowest object that has neighbouring letters; one with none is skipped for
        // the next higher.
        if (!letters.empty())
            break;
    }
    hintWordsContaining(letters, boardLetters, std::move(done));
}

std::vector<GamePos> ReusableBarrier::getHintGamePositions(const std::string& word) {
    std::vector<GamePos> cells;
    for (GameNode* node : activeNodesFromBottom()) {
        for (GamePos cell : getNeighbors(node->gamePos)) {
            // Two objects can share a neighbouring cell, which is listed once.
            if (std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
        }
    }
    return cells;
}
