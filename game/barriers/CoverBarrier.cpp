/*
 * Lays covers over board objects and routes hits and hints through the objects beneath. A cover is
 * the child of what it covers, so its parent tells where it lies, and a cover without a parent is
 * not laid. config chooses start cells, update hits the covers next to a word, and the hint
 * methods put covers over task objects ahead of the others.
 */
#include "game/barriers/CoverBarrier.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/app/UserInfoManager.h"
#include "game/barriers/CoverNode.h"
#include "game/play/LetterNode.h"
#include "game/tasks/BaseTask.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

GameNode* coveredBy(GameNode* cover) {
    return dynamic_cast<GameNode*>(cover->getParent());
}

// An object belongs to a task when its owner is one.
bool coversTaskObject(GameNode* covered) {
    return dynamic_cast<BaseTask*>(covered->owner) != nullptr;
}

}  // namespace

// Runs before the base destructor releases the covers, so they are still alive while they leave
// the objects they hang on.
CoverBarrier::~CoverBarrier() {
    for (GameNode* cover : nodes)
        cover->removeFromParent();
}

void CoverBarrier::logCoverOffBoardObject() {
    const int level = UserInfoManager::getInstance()->gameData()->getLevel();
    AnalyticsManager::logEvent(AnalyticsKey::coveredNodeIsNotGameNodeError, "level", std::to_string(level),
                               0);
}

void CoverBarrier::config(int difficulty, const std::vector<GamePos>& taskPositions) {
    const int maxArmor = barrierTypeMaxArmor(type);
    // Covers get the kind's full armour at any level, so the count depends on difficulty alone: 12
    // with armour 3 gives 4 covers.
    const int wanted = difficulty / maxArmor;
    std::vector<GamePos> cells;
    // Covers that take only letters never go over task objects.
    const std::vector<BarrierType> anyObject = barrierTypeGameNodeCoverTypes();
    if (std::find(anyObject.begin(), anyObject.end(), type) != anyObject.end()) {
        cells = taskPositions;
        std::shuffle(cells.begin(), cells.end(), engine::Random::engine());
        // Drops random surplus cells: with 6 task cells and 4 covers wanted, two go. With fewer
        // task cells than wanted, the call below fills up from the free ones.
        while (cells.size() > static_cast<size_t>(std::max(wanted, 0))) {
            const int i = engine::Random::uniformInt(0, static_cast<int>(cells.size()) - 1);
            cells.erase(cells.begin() + i);
        }
    }
    addRandomPositionsIfNeeded(cells, wanted);
    // Creates one cover per cell found, not per cover wanted, since the free cells may run short.
    // No cover then falls back to cell (0, 0), though count still records the wanted number.
    createNodes(maxArmor, static_cast<int>(cells.size()), cells);
    count = wanted;
    armor = maxArmor;
}

void CoverBarrier::update(const std::vector<LetterNode*>& wordLetters) {
    bool anyHit = false;
    for (GameNode* cover : getActiveNodes()) {
        GameNode* covered = coveredBy(cover);
        if (covered == nullptr) {
            logCoverOffBoardObject();
            continue;
        }
        // Distance is measured from the covered object's cell, not from the cover's own.
        const auto near = std::count_if(
            wordLetters.begin(), wordLetters.end(),
            [covered](LetterNode* letter) { return isNeighbors(letter->gamePos, covered->gamePos); });
        if (near >= 1) {
            // The last hit takes the cover off its parent. The barrier's own reference keeps it
            // alive, and getActiveNodes returned a separate list, so the loop goes on undisturbed.
            cover->hit(static_cast<int>(near));
            anyHit = true;
        }
    }
    if (anyHit)
        playHitSound();
}

void CoverBarrier::getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    std::vector<std::string> taskLetters;
    std::vector<std::string> otherLetters;
    for (GameNode* cover : getActiveNodes()) {
        if (GameNode* covered = coveredBy(cover))
            appendNeighbourLetters(covered->gamePos, boardLetters,
                                   coversTaskObject(covered) ? taskLetters : otherLetters);
    }
    // Freeing a task's object comes first.
    hintWordsContaining(taskLetters.empty() ? otherLetters : taskLetters, boardLetters, std::move(done));
}

std::vector<GamePos> CoverBarrier::getHintGamePositions(const std::string& word) {
    std::vector<GamePos> cells;
    for (GameNode* cover : nodes) {
        GameNode* covered = coveredBy(cover);
        // Covers still queued or already taken off have no parent and add no cells.
        if (covered == nullptr)
            continue;
        const bool overTask = coversTaskObject(covered);
        for (GamePos cell : getNeighbors(covered->gamePos)) {
            if (std::find(cells.begin(), cells.end(), cell) != cells.end())
                continue;
            if (overTask)
                cells.insert(cells.begin(), cell);
            else
                cells.push_back(cell);
        }
    }
    return cells;
}
