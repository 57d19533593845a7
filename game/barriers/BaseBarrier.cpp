/*
 * Sets up the objects of one barrier, applies words to them and feeds the hint search. Setup runs
 * from config through calcArmor and addRandomPositionsIfNeeded to createNodes, which fills the
 * nodes list that the other methods walk. Cells come out of the play manager's freePositions, so a
 * cell drawn here is gone for whoever draws next. After that, update takes a word's letters at a
 * time, while getWordHints and getHintGamePositions read the same objects to point the player at
 * them.
 */
#include "game/barriers/BaseBarrier.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/app/UserInfoManager.h"
#include "game/barriers/ReusableBarrier.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HintManager.h"
#include "game/play/LetterNode.h"

namespace {

bool contains(const std::vector<GamePos>& cells, GamePos cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

// Gives back the reference that createNodes took on each object.
BaseBarrier::~BaseBarrier() {
    for (GameNode* node : nodes)
        node->release();
}

void BaseBarrier::config(int difficulty, const std::vector<GamePos>& taskPositions) {
    // The armour is settled first because the count follows from it: difficulty 10 with armour 3
    // gives 10 / 3 = 3 objects, and the remainder is dropped.
    const int chosenArmor = calcArmor(1, barrierTypeMaxArmor(type));
    // A kind without armour makes nothing rather than dividing by zero.
    const int chosenCount = chosenArmor > 0 ? difficulty / chosenArmor : 0;
    count = chosenCount;
    armor = chosenArmor;
    std::vector<GamePos> cells;
    addRandomPositionsIfNeeded(cells, chosenCount);
    createNodes(chosenArmor, chosenCount, cells);
}

void BaseBarrier::createNodes(int objectArmor, int objectCount, const std::vector<GamePos>& cells) {
    nodeArmor = objectArmor;
    for (int i = 0; i < objectCount; ++i) {
        GameNode* node = createNode();
        // A failed creation is skipped, so nodes can end up shorter than the requested count and
        // never holds null.
        if (node == nullptr)
            continue;
        // createNode hands over an autoreleased object; without this reference the list would keep
        // a dangling pointer.
        node->retain();
        node->armor = objectArmor;
        node->gamePos = static_cast<size_t>(i) < cells.size() ? cells[static_cast<size_t>(i)] : GamePos(0, 0);
        // Comes after the armour and the cell are assigned, so that an override of reset finds
        // them in place.
        node->reset();
        nodes.push_back(node);
    }
}

void BaseBarrier::addRandomPositionsIfNeeded(std::vector<GamePos>& cells, int count) {
    // Computed in single precision: (1 - 0.85) x 60 is just under 9, so the floor is 8.
    const auto floor = static_cast<size_t>((1.0f - GAME_PLAY_CONFIG::MAX_FIELD_COVERAGE_BY_BARRIER) *
                                           static_cast<float>(GAME::COL_COUNT * GAME::ROW_COUNT));
    // A reference, not a copy: the erase below must change the play manager's own list, or two
    // objects could draw the same cell.
    std::vector<int>& free = GamePlayManager::getInstance()->freePositions;
    // Cells already in the list count towards the total. A negative count is raised to 0 before
    // the cast, which would otherwise turn it into a huge size. As the list is longer than the
    // floor here, the random range below is never empty.
    while (free.size() > floor && cells.size() < static_cast<size_t>(std::max(count, 0))) {
        const int i = engine::Random::uniformInt(0, static_cast<int>(free.size()) - 1);
        cells.push_back(gamePosAbsToPoint(free[static_cast<size_t>(i)]));
        free.erase(free.begin() + i);
    }
}

void BaseBarrier::update(const std::vector<LetterNode*>& wordLetters) {
    bool anyHit = false;
    for (GameNode* node : nodes) {
        if (node->lockState != 0 || node->unusedYet())
            continue;
        // Checked before the hits, so an object destroyed by this word starts its reuse delay with
        // the next one.
        if (node->destroyed()) {
            node->updateReuseDelay();
            continue;
        }
        const auto adjacent =
            std::count_if(wordLetters.begin(), wordLetters.end(),
                          [node](LetterNode* letter) { return isNeighbors(letter->gamePos, node->gamePos); });
        // The hits arrive in one call: two letters beside the object give a single hit(2), not two
        // calls.
        if (adjacent >= 1) {
            node->hit(static_cast<int>(adjacent));
            anyHit = true;
        }
    }
    if (anyHit)
        playHitSound();
}

void BaseBarrier::reset() {
    for (GameNode* node : nodes)
        node->reset();
}

// Adds to the list without clearing it or dropping repeats, so a tile beside two objects puts its
// letter in twice.
void BaseBarrier::appendNeighbourLetters(GamePos cell, const std::vector<LetterNode*>& boardLetters,
                                         std::vector<std::string>& letters) {
    const std::vector<GamePos> near = getNeighbors(cell);
    for (LetterNode* tile : boardLetters) {
        if (contains(near, tile->gamePos))
            letters.push_back(tile->getLetter());
    }
}

void BaseBarrier::hintWordsContaining(const std::vector<std::string>& letters,
                                      const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    if (letters.empty()) {
        done({});
        return;
    }
    std::vector<std::string> board;
    board.reserve(boardLetters.size());
    for (LetterNode* tile : boardLetters)
        board.push_back(tile->getLetter());
    HintManager::getInstance()->wordsHint(WordHintType::containLetter, 0, letters, board, std::move(done));
}

void BaseBarrier::getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    std::vector<std::string> letters;
    for (GameNode* node : nodes) {
        if (node->used())
            appendNeighbourLetters(node->gamePos, boardLetters, letters);
    }
    hintWordsContaining(letters, boardLetters, std::move(done));
}

std::vector<GamePos> BaseBarrier::getHintGamePositions(const std::string& word) {
    std::vector<GamePos> cells;
    for (GameNode* node : nodes) {
        if (!node->used())
            continue;
        for (GamePos cell : getNeighbors(node->gamePos)) {
            // A cell lying between two objects is listed once, at the place of the first.
            if (!contains(cells, cell))
                cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<GameNode*> BaseBarrier::addNodes() {
    std::vector<GameNode*> queued;
    for (GameNode* node : nodes) {
        if (node->unusedYet())
            queued.push_back(node);
    }
    return queued;
}

void BaseBarrier::setupFinished() {
    // The cast asks for the real kind of this barrier. A reusable one keeps its unused objects,
    // and addNodes goes on queuing them.
    if (dynamic_cast<ReusableBarrier*>(this) != nullptr)
        return;
    for (GameNode* node : nodes) {
        if (node->unusedYet())
            node->destroy();
    }
}

// Interpolates from min to max by level and truncates. With min 1 and max 3, half of HARDEST_LEVEL
// gives 0.5 x 2 + 1 = 2, while a quarter gives 1.5, cut to 1. Levels past the hardest are capped,
// so the result stays at max.
int BaseBarrier::calcArmor(int min, int max) {
    const int level = UserInfoManager::getInstance()->gameData()->getLevel();
    const float x =
        std::min(static_cast<float>(level) / static_cast<float>(GAME_PLAY_CONFIG::HARDEST_LEVEL), 1.0f);
    return static_cast<int>(x * static_cast<float>(max - min) + static_cast<float>(min));
}

std::vector<GameNode*> BaseBarrier::getActiveNodes() const {
    std::vector<GameNode*> active;
    for (GameNode* node : nodes) {
        if (node->used() && node->lockState == 0)
            active.push_back(node);
    }
    return active;
}
