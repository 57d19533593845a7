/*
 * Builds the pearl from two half sprites at opposite sides of the cell and slides them together as
 * hits add up. init measures the sprites and places them as for full armour. showArmor works out
 * both positions from armor and hits alone, so repeating a call does not move the halves any
 * further.
 */
#include "game/tasks/PearlNode.h"

#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"

namespace {

constexpr int kSunZOrder = 1000;
constexpr int kMoonZOrder = 1001;
constexpr float kCloseInDuration = 0.3f;
constexpr int kCloseInActionTag = 160;

void placeHalf(engine::Sprite* half, float x, bool immediate) {
    const engine::Vec2 target(x, GAME::OBJECT_SIZE / 2);
    // Needed for an immediate placement too, since a slide still running would pull the half away
    // again.
    half->stopActionByTag(kCloseInActionTag);
    if (immediate) {
        half->setPosition(target);
        return;
    }
    engine::Action* move = engine::MoveTo::create(kCloseInDuration, target);
    move->setTag(kCloseInActionTag);
    half->runAction(move);
}

}  // namespace

PearlNode* PearlNode::create() {
    return engine::createInitialized<PearlNode>();
}

bool PearlNode::init() {
    if (!GameNode::init())
        return false;
    NodeFactory* factory = NodeFactory::getInstance();
    sunSprite = factory->createSprite(TextureName::nodePearlSun);
    sunWidth = sunSprite->getContentSize().width;
    sunSprite->setPosition(sunWidth / 2, GAME::OBJECT_SIZE / 2);
    addChild(sunSprite, kSunZOrder);
    moonSprite = factory->createSprite(TextureName::nodePearlMoon);
    moonWidth = moonSprite->getContentSize().width;
    moonSprite->setPosition(GAME::OBJECT_SIZE - moonWidth / 2, GAME::OBJECT_SIZE / 2);
    addChild(moonSprite, kMoonZOrder);
    return true;
}

void PearlNode::showArmor(bool immediate) {
    const int left = armor - hits;
    if (left < 1 || left > GAME_PLAY_CONFIG::MAX_PEARL_ARMOR)
        return;
    // At full armour the halves stand apart by the gap; each hit closes a quarter of it.
    const float gap = GAME::OBJECT_SIZE - sunWidth / 2 - moonWidth / 2;
    // For a gap of 20 with 3 of 4 armour left, shift is 20 - 15 = 5, and each half moves 2.5
    // inward.
    const float shift =
        gap - gap * static_cast<float>(left) / static_cast<float>(GAME_PLAY_CONFIG::MAX_PEARL_ARMOR);
    placeHalf(sunSprite, sunWidth / 2 + shift / 2, immediate);
    placeHalf(moonSprite, GAME::OBJECT_SIZE - moonWidth / 2 - shift / 2, immediate);
}
