/*
 * Gives the generic barrier its wall-specific parts: a WallNode whose owner points back to this
 * barrier, or null when the node cannot be created, and a hit sound.
 */
#include "game/barriers/WallBarrier.h"

#include "engine/base/Create.h"
#include "game/app/SoundManager.h"
#include "game/barriers/WallNode.h"

WallBarrier* WallBarrier::create() {
    return engine::createInitialized<WallBarrier>();
}

GameNode* WallBarrier::createNode() {
    WallNode* node = WallNode::create();
    if (node == nullptr)
        return nullptr;
    node->owner = this;
    return node;
}

void WallBarrier::playHitSound() {
    SoundManager::getInstance()->playSound(SoundType::barrierWallHit);
}
