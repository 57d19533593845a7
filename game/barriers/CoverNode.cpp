/*
 * Ties a cover's life to the object that is its parent. Running out of armour queues that object
 * in uncoveredNodes, while reset unlocks it directly.
 */
#include "game/barriers/CoverNode.h"

#include "game/play/GamePlayManager.h"

bool CoverNode::init() {
    if (!GameNode::init())
        return false;
    setAnchorPoint({0, 0});
    return true;
}

GameNode* CoverNode::coveredNode() const {
    return dynamic_cast<GameNode*>(getParent());
}

void CoverNode::hit(int n) {
    GameNode::hit(n);
    if (destroyed())
        uncover();
}

void CoverNode::uncover() {
    GameNode* covered = coveredNode();
    if (covered == nullptr)
        return;
    // Queued before the removal, after which coveredNode no longer finds the object.
    GamePlayManager::getInstance()->uncoveredNodes.push_back(covered);
    removeFromParent();
}

void CoverNode::reset() {
    GameNode::reset();
    GameNode* covered = coveredNode();
    if (covered == nullptr)
        return;
    covered->lockState = 0;
    removeFromParent();
}
