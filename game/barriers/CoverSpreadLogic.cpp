/*
 * Grows a barrier by one cover at a time and takes that growth back. Live covers are tried as
 * starting points before sources, and the first free neighbouring cell gets the cover. Each laid
 * cover goes at the end of both the owner's list and addedCovers, and removal relies on that
 * matching order.
 */
#include "game/barriers/CoverSpreadLogic.h"

#include <algorithm>
#include <string>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/app/UserInfoManager.h"
#include "game/barriers/CoverNode.h"
#include "game/barriers/CoverSourceNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LetterNode.h"
#include "game/play/LetterNodeContainer.h"
#include "game/play/PlayScene.h"
#include "game/words/services/AnalyticsManager.h"

void CoverSpreadLogic::addCoverNodeIfPossible(CoverNode* cover, std::vector<GameNode*>& covers,
                                              const std::vector<GameNode*>& sources) {
    std::vector<GameNode*> candidates;
    for (GameNode* node : covers) {
        if (node->used())
            candidates.push_back(node);
    }
    // Only the covers are shuffled; sources are appended afterwards, so one is reached only when
    // no live cover had a free neighbour.
    std::shuffle(candidates.begin(), candidates.end(), engine::Random::engine());
    candidates.insert(candidates.end(), sources.begin(), sources.end());

    for (GameNode* candidate : candidates) {
        GamePos cell;
        if (!spreadCell(candidate, cell)) {
            const int level = UserInfoManager::getInstance()->gameData()->getLevel();
            AnalyticsManager::logEvent(AnalyticsKey::coverSpreadLogicError, "level", std::to_string(level),
                                       0);
            continue;
        }
        if (layOnNeighbour(cover, cell, covers))
            return;
    }
}

bool CoverSpreadLogic::spreadCell(GameNode* candidate, GamePos& cell) {
    // A laid cover is a child of the object it covers, so the parent's cell is read: it stays
    // right after that object has fallen, while the cover's own gamePos was set when it was laid.
    if (auto* covered = dynamic_cast<GameNode*>(candidate->getParent())) {
        cell = covered->gamePos;
        return true;
    }
    if (dynamic_cast<CoverSourceNode*>(candidate) != nullptr) {
        cell = candidate->gamePos;
        return true;
    }
    return false;
}

bool CoverSpreadLogic::layOnNeighbour(CoverNode* cover, GamePos cell, std::vector<GameNode*>& covers) {
    PlayScene* scene = GamePlayManager::getInstance()->gameScene;
    if (scene == nullptr)
        return false;
    std::vector<GamePos> near = getNeighbors(cell);
    std::shuffle(near.begin(), near.end(), engine::Random::engine());
    for (GamePos place : near) {
        GameNode* node = scene->getNode(static_cast<int>(place.x), static_cast<int>(place.y));
        // Empty cells and objects that already carry a lock are passed over, so one object never
        // gets a second lock here.
        if (node == nullptr || node->lockState != 0)
            continue;
        if (cover->lettersOnly && dynamic_cast<LetterNodeContainer*>(node->owner) == nullptr)
            continue;
        // One reference serves both lists, and removeExtraNodes releases it once.
        cover->retain();
        cover->gamePos = node->gamePos;
        covers.push_back(cover);
        addedCovers.push_back(cover);
        node->addChild(cover, CoverNode::kCoverZOrder);
        cover->setPosition({0, 0});
        node->lockState = cover->lockKind;
        return true;
    }
    return false;
}

void CoverSpreadLogic::removeExtraNodes(std::vector<GameNode*>& covers) {
    for (GameNode* cover : addedCovers) {
        cover->removeFromParent();
        cover->release();
    }
    // Cuts the laid covers off the tail: with 7 covers of which 3 were laid by spreading, the
    // first 4 stay. The min keeps the unsigned subtraction from wrapping.
    covers.resize(covers.size() - std::min(covers.size(), addedCovers.size()));
    addedCovers.clear();
}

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
