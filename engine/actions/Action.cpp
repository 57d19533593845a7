/*
 * Holds the timing shared by actions: elapsed seconds become a progress value for update(), and a
 * null target_ marks an action as stopped.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

bool ActionInterval::initWithDuration(float duration) {
    // NaN, infinite and negative lengths all become 0, which finishes on the first step.
    duration_ = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    // elapsed_ keeps any overshoot past the duration; RepeatForever reads it to carry time into
    // the next round.
    if (elapsed_ >= duration_) {
        t = 1.0f;
        elapsed_ = std::max(elapsed_, duration_);
    }
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    done_ = true;
    update(1.0f);
}

}  // namespace engine
