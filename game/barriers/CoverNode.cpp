#include "game/barriers/CoverNode.h"

#include "game/play/GamePlayManager.h"

bool CoverNode::init() {
    if (!GameNode::init())
        return false;
    setAnchorPoint({0, 0});
    return true;
}

void CoverNode::hit(int n) {
    GameNode::hit(n);
    if (destroyed())
        uncover();
}

void CoverNode::uncover() {
    auto* covered = dynamic_cast<GameNode*>(getParent());
    if (covered == nullptr)
        return;
    GamePlayManager::getInstance()->uncoveredNodes.push_back(covered);
    removeFromParent();
}

void CoverNode::reset() {
    GameNode::reset();
    auto* covered = dynamic_cast<GameNode*>(getParent());
    if (covered == nullptr)
        return;
    covered->lockState = 0;
    removeFromParent();
}
