/*
 * Hands a tap on this cell to the boss and ignores it once BossTask's destructor has cleared the
 * pointer.
 */
#include "game/tasks/BossGameNode.h"

#include "engine/base/Create.h"
#include "game/tasks/BossNode.h"

BossGameNode* BossGameNode::create() {
    return engine::createInitialized<BossGameNode>();
}

void BossGameNode::handleTouch() {
    if (boss != nullptr)
        boss->handleTouch();
}
