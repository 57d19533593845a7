/*
 * Gives nodes their backgrounds and a self-renewing idle timer. The colour layer and the picture
 * are separate children, each replaced on its own. The timer starts when the node has finished
 * entering, if idleAnimationEnabled is set by then, and each firing plays the animation and arms
 * the next pause.
 */
#include "game/app/BaseNode.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/RandomUtils.h"

namespace {
const char* const kIdleTimerKey = "baseNodeIdleAnimationTimerKey";
}

BaseNode* BaseNode::create() {
    return engine::createInitialized<BaseNode>();
}

MovableNode* MovableNode::create() {
    return engine::createInitialized<MovableNode>();
}

bool BaseNode::init() {
    return engine::Node::init();
}

void BaseNode::setBackground(engine::Color4B color, engine::Size size) {
    if (backgroundLayer_) {
        backgroundLayer_->removeFromParent(true);
        backgroundLayer_ = nullptr;
    }
    // The size is taken at this moment, so the layer does not follow a content size set later.
    const engine::Size layerSize = size == engine::Size() ? getContentSize() : size;
    backgroundLayer_ = engine::LayerColor::create(color, layerSize.width, layerSize.height);
    addChild(backgroundLayer_, kBackgroundZOrder);
}

void BaseNode::setBackground(TextureName name) {
    if (backgroundSprite_) {
        backgroundSprite_->removeFromParent(true);
        backgroundSprite_ = nullptr;
    }
    backgroundSprite_ = NodeFactory::getInstance()->createSprite(name);
    backgroundSprite_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(backgroundSprite_, kBackgroundZOrder);
}

engine::Size BaseNode::getBackgroundSpriteSize() const {
    return backgroundSprite_ ? backgroundSprite_->getContentSize() : engine::Size();
}

engine::LayerColor* BaseNode::takeBackgroundLayer() {
    engine::LayerColor* layer = backgroundLayer_;
    // Only the pointer is dropped: the layer stays a child until the caller moves it, and the next
    // setBackground() will not remove it.
    backgroundLayer_ = nullptr;
    return layer;
}

void BaseNode::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    if (idleAnimationEnabled)
        scheduleIdleAnimation();
}

void BaseNode::scheduleIdleAnimation() {
    const float delay =
        randomUniform(TIME::NODE_IDLE_ANIMATION_DELAY_MIN, TIME::NODE_IDLE_ANIMATION_DELAY_MAX);
    // Clearing the key first keeps one timer per node, however often this is called.
    unschedule(kIdleTimerKey);
    scheduleOnce(
        [this](float) {
            showIdleAnimation();
            // Arming again from here, instead of using a repeating timer, draws a new random pause
            // for each round.
            scheduleIdleAnimation();
        },
        delay, kIdleTimerKey);
}

engine::Rect nodeCentredContentRect(const engine::Node* node) {
    // A node of 40 by 40 at (100, 50) gives the rectangle (80, 30, 40, 40). The anchor point is
    // not consulted, so the result fits only nodes anchored at their centre.
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->getPosition();
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}
