/*
 * Creates earth covers that name this barrier as their owner, and plays the earth hit sound;
 * everything else is inherited from CoverBarrier.
 */
#include "game/barriers/EarthBarrier.h"

#include "engine/base/Create.h"
#include "game/app/SoundManager.h"
#include "game/barriers/EarthNode.h"

EarthBarrier* EarthBarrier::create() {
    return engine::createInitialized<EarthBarrier>();
}

GameNode* EarthBarrier::createNode() {
    EarthNode* cover = EarthNode::create();
    cover->owner = this;
    return cover;
}

void EarthBarrier::playHitSound() {
    SoundManager::getInstance()->playSound(SoundType::barrierEarthHit);
}
