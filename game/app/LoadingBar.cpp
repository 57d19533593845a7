/*
 * Shows part of a picture by clipping it, so the image is cut and not squeezed. setPercent() turns
 * the percentage into the clip's width, and an animation calls it from update() until its time is
 * up.
 */
#include "game/app/LoadingBar.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/app/NodeFactory.h"

LoadingBar* LoadingBar::create(TextureName image) {
    return engine::createInitialized<LoadingBar>(image);
}

bool LoadingBar::init(TextureName image) {
    if (!engine::Node::init())
        return false;
    engine::Sprite* sprite = NodeFactory::getInstance()->createSprite(image);
    const engine::Size size = sprite->getContentSize();
    // Set before setPercent(), which works out the visible region from this size.
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(size.width / 2, size.height / 2);
    clip_ = engine::ClippingRectangleNode::create();
    clip_->addChild(sprite);
    addChild(clip_);
    setPercent(0);
    return true;
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
    const engine::Size size = getContentSize();
    clip_->setClippingRegion(engine::Rect(0, 0, size.width * percent_ / 100, size.height));
}

void LoadingBar::setPercentAnimated(float percent, float duration) {
    unscheduleUpdate();
    if (duration <= 0) {
        setPercent(percent);
        return;
    }
    // Starts from the percentage shown now, so a new target given halfway through a move continues
    // without a jump.
    from_ = percent_;
    to_ = percent;
    duration_ = duration;
    elapsed_ = 0;
    scheduleUpdate();
}

void LoadingBar::update(float dt) {
    // Time is capped at the duration, so a long frame ends on the target and not beyond it. From
    // 40 to 90 over 0.5 s, the bar is at 60 after 0.2 s.
    elapsed_ = std::min(elapsed_ + dt, duration_);
    setPercent(from_ + (to_ - from_) * elapsed_ / duration_);
    if (elapsed_ >= duration_)
        unscheduleUpdate();
}
