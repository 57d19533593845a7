/*
 * Makes an action follow a progress curve by running for its duration and passing it ease(t) in
 * place of t. The base class holds the inner action and forwards start, update and stop to it,
 * while the subclasses supply the curve. A successful init must come first, since the forwarding
 * methods use the inner action unchecked.
 */
#include "engine/actions/Easing.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

bool EaseAction::initWithAction(FiniteTimeAction* action) {
    if (action == nullptr)
        return false;
    inner_ = action;
    inner_->retain();
    return initWithDuration(action->getDuration());
}

EaseAction::~EaseAction() {
    // Null when init refused its arguments, because createInitialized then releases the half-built
    // object.
    if (inner_)
        inner_->release();
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::update(float t) {
    // Skipping the curve from 1 on lands the inner action on its end value, even with a Bezier
    // whose p3 is 0.5.
    inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

EaseIn* EaseIn::create(FiniteTimeAction* action, float rate) {
    return createInitialized<EaseIn>(action, rate);
}

bool EaseIn::init(FiniteTimeAction* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}

float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(FiniteTimeAction* action, float rate) {
    return createInitialized<EaseOut>(action, rate);
}

bool EaseOut::init(FiniteTimeAction* action, float rate) {
    // ease() divides by the rate.
    if (rate == 0)
        return false;
    rate_ = rate;
    return initWithAction(action);
}

float EaseOut::ease(float t) const {
    return std::pow(t, 1.0f / rate_);
}

EaseInOut* EaseInOut::create(FiniteTimeAction* action, float rate) {
    return createInitialized<EaseInOut>(action, rate);
}

bool EaseInOut::init(FiniteTimeAction* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}

float EaseInOut::ease(float t) const {
    // With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    float doubled = t * 2;
    if (doubled < 1)
        return 0.5f * std::pow(doubled, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - doubled, rate_);
}

EaseCubicBezier* EaseCubicBezier::create(FiniteTimeAction* action, float p0, float p1, float p2, float p3) {
    return createInitialized<EaseCubicBezier>(action, p0, p1, p2, p3);
}

bool EaseCubicBezier::init(FiniteTimeAction* action, float p0, float p1, float p2, float p3) {
    p0_ = p0;
    p1_ = p1;
    p2_ = p2;
    p3_ = p3;
    return initWithAction(action);
}

float EaseCubicBezier::ease(float t) const {
    float u = 1.0f - t;
    return p0_ * u * u * u + 3 * p1_ * t * u * u + 3 * p2_ * t * t * u + p3_ * t * t * t;
}

}  // namespace engine
