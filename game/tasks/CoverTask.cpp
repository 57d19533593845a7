/*
 * Runs a goal of clearing covers that sit as child nodes on other board objects. config picks
 * cells and makes the covers, addNodes hands the unplaced ones to the board, and setupFinished
 * destroys those that found no place. An entered word then either hits covers or leaves spreadFlag
 * raised, and gameNodesFallingFinished reads that flag once the board has settled to grow one more
 * cover. Distances are measured from the covered object, which is the cover's parent, not from the
 * cover.
 */
#include "game/tasks/CoverTask.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/barriers/CoverNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HintManager.h"
#include "game/play/LetterNode.h"
#include "game/play/PlayScene.h"
#include "game/words/services/AnalyticsManager.h"

CoverTask::~CoverTask() {
    // A cover left on a tile would otherwise name a task that is gone.
    for (GameNode* cover : coverNodes) {
        cover->removeFromParent();
        cover->release();
    }
}

// A live cover with no parent also gives null here, because dynamic_cast passes null through, and
// it is logged in the same way as one lying on a wrong kind of node.
GameNode* CoverTask::coveredOrReport(GameNode* cover) {
    auto* covered = dynamic_cast<GameNode*>(cover->getParent());
    if (covered == nullptr) {
        const int level = UserInfoManager::getInstance()->gameData()->getLevel();
        AnalyticsManager::logEvent(AnalyticsKey::coveredNodeIsNotGameNodeError, "level",
                                   std::to_string(level), 0);
    }
    return covered;
}

std::vector<CoverTask::CoveredObject> CoverTask::liveCoveredObjects() const {
    std::vector<CoveredObject> found;
    for (GameNode* cover : coverNodes) {
        if (cover->destroyed())
            continue;
        if (GameNode* covered = coveredOrReport(cover))
            found.push_back({cover, covered});
    }
    return found;
}

void CoverTask::config(int difficulty) {
    constexpr float share = GAME_PLAY_CONFIG::MAX_FIELD_COVERAGE_BY_TASK;
    constexpr auto cells = static_cast<float>(GAME::COL_COUNT * GAME::ROW_COUNT);
    // The cap and the floor come from the same share. With a share of 0.5 on 64 cells both are 32:
    // if 44 cells are still free, the loop takes one at 44, 43 and so on down to 32, which makes
    // 13 covers and leaves 31 cells.
    coverCount = static_cast<int>(std::min(share * cells, static_cast<float>(difficulty)));
    const auto floor = static_cast<size_t>((1 - share) * cells);
    std::vector<int>& free = GamePlayManager::getInstance()->freePositions;
    for (int i = 0; i < coverCount; ++i) {
        if (free.size() < floor)
            break;
        const int index = engine::Random::uniformInt(0, static_cast<int>(free.size()) - 1);
        const int cell = free[static_cast<size_t>(index)];
        // The cell leaves the shared list so that no later draw from freePositions can pick it
        // again.
        free.erase(free.begin() + index);
        CoverNode* cover = createNode();
        cover->retain();
        cover->armor = coverArmor;
        cover->gamePos = gamePosAbsToPoint(cell);
        coverNodes.push_back(cover);
    }
    count = coverCount;
    armor = coverArmor;
}

void CoverTask::reset() {
    for (GameNode* cover : coverNodes)
        cover->reset();
    removeExtraNodes(coverNodes);
}

// Covers still waiting for a place count as left, and a task without covers counts as completed.
int CoverTask::nodesLeft() const {
    return static_cast<int>(std::count_if(coverNodes.begin(), coverNodes.end(),
                                          [](GameNode* cover) { return !cover->destroyed(); }));
}

bool CoverTask::completed() {
    return nodesLeft() == 0;
}

int CoverTask::leftCount() {
    return nodesLeft();
}

int CoverTask::baseScores() {
    return coverCount * scoreMul();
}

std::vector<GamePos> CoverTask::positions() {
    std::vector<GamePos> cells;
    for (GameNode* cover : coverNodes)
        cells.push_back(cover->gamePos);
    return cells;
}

void CoverTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    if (completed())
        return;
    spreadFlag = true;
    // The list is built before the first hit, so covers destroyed in the loop do not change what
    // is being walked. A cover gets one hit call carrying the number of touching tiles: two tiles
    // beside it give hit(2).
    for (const CoveredObject& live : liveCoveredObjects()) {
        const auto near = std::count_if(letters.begin(), letters.end(), [&live](LetterNode* letter) {
            return isNeighbors(letter->gamePos, live.covered->gamePos);
        });
        if (near > 0) {
            live.cover->hit(static_cast<int>(near));
            spreadFlag = false;
        }
    }
    if (spreadFlag)
        return;
    updateInfo();
    SoundManager::getInstance()->playSound(taskTypeSoundTypeCoverHit(getTaskType()));
    startHitAnimating();
}

void CoverTask::startHitAnimating() {
    PlayScene* play = GamePlayManager::getInstance()->gameScene;
    engine::Node* scene = play != nullptr ? play->sceneNode() : nullptr;
    if (scene == nullptr)
        return;
    // Raised only when there is a scene to run the timer, since the timer's callback is what
    // lowers it. The callback holds a reference, so the task outlives the delay.
    hitAnimating = true;
    engine::RefPtr<CoverTask> self(this);
    nodeCallBlock(scene, TIME::GAME_OBJECT_DESTROY_ANIMATION, [self] { self->hitAnimating = false; });
}

float CoverTask::gameResultAlertDelay(float maxFallDuration) {
    return hitAnimating ? TIME::GAME_OBJECT_DESTROY_ANIMATION : 0;
}

void CoverTask::gameNodesFallingFinished() {
    if (!spreadFlag)
        return;
    // Lowered before the spread, so one missed word grows at most one cover.
    spreadFlag = false;
    CoverNode* cover = createNode();
    cover->armor = coverArmor;
    // The spread may find no place for the cover, so the counts before and after decide whether
    // the sound is played.
    const int before = leftCount();
    addCoverNodeIfPossible(cover, coverNodes, {});
    if (leftCount() > before)
        SoundManager::getInstance()->playSound(taskTypeSoundTypeCoverSpread(getTaskType()));
    updateInfo();
}

void CoverTask::getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) {
    std::vector<std::string> near;
    for (const CoveredObject& live : liveCoveredObjects()) {
        for (LetterNode* tile : letters) {
            if (isNeighbors(tile->gamePos, live.covered->gamePos))
                near.push_back(tile->getLetter());
        }
    }
    // The callback is still run with an empty result, so the caller gets its answer when no tile
    // touches a live cover.
    if (near.empty()) {
        done({});
        return;
    }
    std::vector<std::string> board;
    for (LetterNode* tile : letters)
        board.push_back(tile->getLetter());
    HintManager::getInstance()->wordsHint(WordHintType::containLetter, 0, near, board, std::move(done));
}

std::vector<GamePos> CoverTask::getHintGamePositions(const std::string& word) {
    std::vector<GamePos> cells;
    for (const CoveredObject& live : liveCoveredObjects()) {
        for (GamePos cell : getNeighbors(live.covered->gamePos)) {
            // Covers close to each other share neighbouring cells, and each cell is listed once.
            if (std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<GameNode*> CoverTask::addNodes() {
    std::vector<GameNode*> queued;
    for (GameNode* cover : coverNodes) {
        if (cover->unusedYet())
            queued.push_back(cover);
    }
    return queued;
}

void CoverTask::setupFinished() {
    for (GameNode* cover : coverNodes) {
        // A cover that never got onto an object could not be hit, and would keep nodesLeft above
        // zero for good.
        if (cover->unusedYet())
            cover->destroy();
    }
    updateInfo();
}
