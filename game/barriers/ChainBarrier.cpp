/*
 * Supplies the chain covers and their hit sound; CoverBarrier lays the covers out and decides when
 * a word hits them.
 */
#include "game/barriers/ChainBarrier.h"

#include "engine/base/Create.h"
#include "game/app/SoundManager.h"
#include "game/barriers/ChainNode.h"

ChainBarrier* ChainBarrier::create() {
    return engine::createInitialized<ChainBarrier>();
}

GameNode* ChainBarrier::createNode() {
    ChainNode* cover = ChainNode::create();
    cover->owner = this;
    return cover;
}

void ChainBarrier::playHitSound() {
    SoundManager::getInstance()->playSound(SoundType::barrierChainHit);
}
