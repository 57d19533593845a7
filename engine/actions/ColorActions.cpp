/*
 * Blends a node's opacity or colour in a straight line towards an end value. The start value is
 * read from the node at each start, so a repeated action begins from whatever the previous round
 * left.
 */
#include "engine/actions/ColorActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Rounds to the nearest step: 0 to 255 at t = 0.5 is 127.5 and gives 128. Easings may pass t below
// 0, and the clamp keeps the result from wrapping: at t = -0.1 it gives 0.
uint8_t mixChannel(uint8_t from, uint8_t to, float t) {
    float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createInitialized<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The target must not be null here, unlike in update().
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_)
        target_->setOpacity(t >= 1.0f ? end_ : mixChannel(start_, end_, t));
}

TintTo* TintTo::create(float duration, Color3B color) {
    return createInitialized<TintTo>(duration, color);
}

bool TintTo::init(float duration, Color3B color) {
    end_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_)
        return;
    // From 1 on the end colour is set as it is, so an easing that overshoots does not go past it.
    if (t >= 1.0f) {
        target_->setColor(end_);
        return;
    }
    target_->setColor(
        {mixChannel(start_.r, end_.r, t), mixChannel(start_.g, end_.g, t), mixChannel(start_.b, end_.b, t)});
}

}  // namespace engine
