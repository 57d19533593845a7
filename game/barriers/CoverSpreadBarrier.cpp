/*
 * Adds sources and spreading to a cover barrier. config places the sources and then the covers.
 * For a word, update compares the number of undestroyed covers before and after the hits and
 * raises spreadFlag when none was destroyed; gameNodesFallingFinished later consumes the flag and
 * tries to lay one new cover. The two calls have to come in that order, since the flag is their
 * link.
 */
#include "game/barriers/CoverSpreadBarrier.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/app/SoundManager.h"
#include "game/barriers/CoverNode.h"
#include "game/barriers/CoverSourceNode.h"
#include "game/play/GamePlayManager.h"

namespace {

bool touchesAny(GamePos cell, const std::vector<GamePos>& cells) {
    return std::any_of(cells.begin(), cells.end(), [cell](GamePos other) {
        return isNeighbors(cell, other) || isDiagonalNeighbors(cell, other);
    });
}

bool contains(const std::vector<GamePos>& cells, GamePos cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

CoverSpreadBarrier::~CoverSpreadBarrier() {
    for (CoverSourceNode* source : sources)
        source->release();
}

void CoverSpreadBarrier::config(int difficulty, const std::vector<GamePos>& taskPositions) {
    const std::vector<BarrierType> sourceKinds = barrierTypeCoverSourceTypes();
    // Sources go first, so their cells have left freePositions before the covers draw theirs.
    if (std::find(sourceKinds.begin(), sourceKinds.end(), type) != sourceKinds.end())
        placeSources(difficulty, taskPositions);
    CoverBarrier::config(difficulty, taskPositions);
}

void CoverSpreadBarrier::placeSources(int difficulty, const std::vector<GamePos>& taskPositions) {
    // Rounds up, so any positive share gives at least one source: 2.1 becomes 3. The lower bound
    // of 0 guards the cast to an unsigned size.
    const auto wanted = static_cast<size_t>(std::max(
        0.0f, std::ceil(GAME_PLAY_CONFIG::COVER_SOURCE_DIFFICULTY_MUL * static_cast<float>(difficulty))));
    if (wanted < 1)
        return;
    const auto floor = static_cast<size_t>((1 - GAME_PLAY_CONFIG::MAX_FIELD_COVERAGE_BY_TASK) *
                                           static_cast<float>(GAME::COL_COUNT * GAME::ROW_COUNT));
    std::vector<int>& free = GamePlayManager::getInstance()->freePositions;
    std::vector<GamePos> chosen;
    while (free.size() >= floor) {
        // A shuffled copy gives a random search order and leaves the play manager's list in its
        // own order.
        std::vector<int> shuffled = free;
        std::shuffle(shuffled.begin(), shuffled.end(), engine::Random::engine());
        const auto found = std::find_if(shuffled.begin(), shuffled.end(), [&](int index) {
            const GamePos cell = gamePosAbsToPoint(index);
            // Sources keep off task cells and never touch one another, not even at a corner.
            return !contains(taskPositions, cell) && !touchesAny(cell, chosen);
        });
        // No free cell fits any more, so fewer sources than wanted are placed.
        if (found == shuffled.end())
            break;
        chosen.push_back(gamePosAbsToPoint(*found));
        // Looked up by value, because the position in the shuffled copy says nothing about the
        // position in the real list.
        free.erase(std::find(free.begin(), free.end(), *found));
        if (chosen.size() == wanted)
            break;
    }
    for (GamePos cell : chosen) {
        CoverSourceNode* source = createSourceNode();
        // Matched by the release in the destructor.
        source->retain();
        source->lockState = 1;
        source->gamePos = cell;
        sources.push_back(source);
    }
}

int CoverSpreadBarrier::undestroyedCoverCount() const {
    return static_cast<int>(
        std::count_if(nodes.begin(), nodes.end(), [](GameNode* cover) { return !cover->destroyed(); }));
}

void CoverSpreadBarrier::update(const std::vector<LetterNode*>& wordLetters) {
    const int before = undestroyedCoverCount();
    CoverBarrier::update(wordLetters);
    // Destroyed covers count, not hits: a cover with armour 3 that takes one hit is still there,
    // so the spread goes ahead.
    spreadFlag = before == undestroyedCoverCount();
    if (!spreadFlag)
        return;
    for (CoverSourceNode* source : sources)
        source->showSpreadAnimation();
}

void CoverSpreadBarrier::gameNodesFallingFinished() {
    if (!spreadFlag)
        return;
    // Lowered before any early return, so one word leads to at most one spread however often
    // falling finishes.
    spreadFlag = false;
    auto* cover = dynamic_cast<CoverNode*>(createNode());
    if (cover == nullptr)
        return;
    // The new cover bypasses createNodes, so it gets the armour remembered there, set before reset
    // as usual.
    cover->armor = nodeArmor;
    cover->reset();
    const size_t before = getActiveNodes().size();
    addCoverNodeIfPossible(cover, nodes, std::vector<GameNode*>(sources.begin(), sources.end()));
    // The sound plays only if the number of active covers grew, that is, if the new one found a
    // place.
    if (getActiveNodes().size() > before)
        SoundManager::getInstance()->playSound(barrierTypeSoundTypeCoverSpread(type));
}

void CoverSpreadBarrier::reset() {
    CoverBarrier::reset();
    // Follows the base reset, which has by then taken the laid covers off their objects.
    removeExtraNodes(nodes);
}

std::vector<GameNode*> CoverSpreadBarrier::addNodes() {
    std::vector<GameNode*> queued = CoverBarrier::addNodes();
    for (CoverSourceNode* source : sources) {
        if (source->unusedYet())
            queued.push_back(source);
    }
    return queued;
}

// Touches covers alone: a source not yet on the board stays unused, and addNodes keeps returning
// it.
void CoverSpreadBarrier::setupFinished() {
    for (GameNode* cover : nodes) {
        if (cover->unusedYet())
            cover->destroy();
    }
}

void CoverSpreadBarrier::playHitSound() {
    SoundManager::getInstance()->playSound(barrierTypeSoundTypeCoverHit(type));
}
