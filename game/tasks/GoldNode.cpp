/*
 * Builds a gold piece with a shine sprite that stays at its vanished scale until an idle animation
 * plays.
 */
#include "game/tasks/GoldNode.h"

#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"

GoldNode* GoldNode::create() {
    return engine::createInitialized<GoldNode>();
}

bool GoldNode::init() {
    if (!GameNode::init())
        return false;
    setBackground(TextureName::nodeGold);
    idleAnimationEnabled = true;
    shineSprite = NodeFactory::getInstance()->createSprite(TextureName::nodeGoldShine);
    shineSprite->setPosition(0.75f * GAME::OBJECT_SIZE, 0.8f * GAME::OBJECT_SIZE);
    shineSprite->setScale(kVanishedScale);
    addChild(shineSprite);
    return true;
}

void GoldNode::showIdleAnimation() {
    // Growing to full size and back leaves the shine at the scale init gave it, ready for the next
    // flash.
    nodeScaleAnimations(shineSprite, {1.0f, kVanishedScale}, TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION);
}
