/*
 * Counts words upwards in time and shows what remains on a label. init builds the label and the
 * fuse, reset starts a fresh countdown, and update adds a word, after which isBoom tells the
 * barrier whether the bomb is due. The owner has to set maxTime before reset for the label to be
 * right.
 */
#include "game/barriers/BombNode.h"

#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/TextFormat.h"

namespace {

constexpr float kLabelSize = 16;
constexpr float kFuseScale = 1.3f;
constexpr float kFusePulseTime = 0.5f;

}  // namespace

BombNode* BombNode::create() {
    return engine::createInitialized<BombNode>();
}

bool BombNode::init() {
    if (!GameNode::init())
        return false;
    reusable = true;
    setBackground(TextureName::nodeBomb);
    const engine::Size size = getContentSize();
    // Starts empty; the number appears with the first reset or update.
    timeLabel = NodeFactory::getInstance()->createLabel("", kLabelSize);
    timeLabel->setPosition(0.48f * size.width, 0.48f * size.height);
    timeLabel->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    timeLabel->setColor({255, 255, 255});
    addChild(timeLabel);
    fuse = NodeFactory::getInstance()->createSprite(TextureName::nodeBombFire);
    fuse->setPosition(0.95f * size.width, 0.95f * size.height);
    addChild(fuse);
    return true;
}

void BombNode::onEnterTransitionDidFinish() {
    GameNode::onEnterTransitionDidFinish();
    // The pulse never ends by itself, so entering the scene again would otherwise stack a second
    // one on the fuse.
    fuse->stopAllActions();
    fuse->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kFusePulseTime, kFuseScale), engine::ScaleTo::create(kFusePulseTime, 1.0f))));
}

void BombNode::reset() {
    GameNode::reset();
    time = 0;
    showTimeLeft();
}

void BombNode::update() {
    ++time;
    showTimeLeft();
}

void BombNode::showTimeLeft() {
    // With maxTime 10 and 3 words counted the label reads 7.
    timeLabel->setString(formatText("%d", {maxTime - time}));
}

void BombNode::boomAnimated() {
    nodeShowBoomAnimation(this, TIME::BOOM_ANIMATION_DURATION);
}
