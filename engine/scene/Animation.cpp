/*
 * Turns an action's progress from 0 to 1 into a frame index and shows that frame on the target
 * sprite. Animation holds the frames and timing; Animate takes its duration from them once, in
 * init, so later changes to them do not alter a prepared action. The frame shown before the start
 * is held until stop.
 */
#include "engine/scene/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    auto* animation = createInitialized<Animation>();
    if (!animation)
        return nullptr;
    // Null entries are left out, so they take up no time in getDuration.
    for (SpriteFrame* frame : frames) {
        if (frame)
            animation->frames_.emplace_back(frame);
    }
    animation->delayPerUnit_ = std::max(0.0f, delayPerUnit);
    animation->loops_ = std::max(1u, loops);
    return animation;
}

// For example, 4 frames of 0.5 seconds played 2 times last 4 seconds.
float Animation::getDuration() const {
    return delayPerUnit_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_);
}

Animate* Animate::create(Animation* animation) {
    return createInitialized<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation)
        return false;
    animation_ = animation;
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite ? sprite->getSpriteFrame() : nullptr;
    // No index equals -1, so the first update sets a frame.
    shownIndex_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty())
        return;
    const size_t count = frames.size();
    const float loops = static_cast<float>(animation_->getLoops());
    // Position within the current loop; the very end shows the last frame.
    float loopT = t >= 1.0f ? 1.0f : std::fmod(std::max(0.0f, t) * loops, 1.0f);
    // With 4 frames and 2 loops, t = 0.7 gives loopT 0.4 and index 1. At t = 1 the product is 4,
    // which min brings back to 3.
    const auto index = std::min(count - 1, static_cast<size_t>(loopT * static_cast<float>(count)));
    if (static_cast<int>(index) == shownIndex_)
        return;
    shownIndex_ = static_cast<int>(index);
    sprite->setSpriteFrame(frames[index].get());
}

void Animate::stop() {
    if (animation_->getRestoreOriginalFrame() && originalFrame_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_))
            sprite->setSpriteFrame(originalFrame_.get());
    }
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
