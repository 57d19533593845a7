/*
 * Creates trash blocks that carry the barrier's reuse delay, and picks their armour by the
 * player's level.
 */
#include "game/barriers/TrashBarrier.h"

#include "engine/base/Create.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/barriers/TrashNode.h"

TrashBarrier* TrashBarrier::create() {
    return engine::createInitialized<TrashBarrier>();
}

GameNode* TrashBarrier::createNode() {
    TrashNode* node = TrashNode::create();
    if (node == nullptr)
        return nullptr;
    node->owner = this;
    node->reuseDelay = reuseDelay;
    return node;
}

int TrashBarrier::calcArmor(int min, int max) {
    // Levels 3, 6, 9 and so on get the minimum armour; level 7, for example, leaves the choice to
    // the base class.
    if (UserInfoManager::getInstance()->gameData()->getLevel() % 3 == 0)
        return min;
    return BaseBarrier::calcArmor(min, max);
}

void TrashBarrier::playHitSound() {
    SoundManager::getInstance()->playSound(SoundType::barrierTrashHit);
}
