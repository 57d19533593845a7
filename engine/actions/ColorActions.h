/*
 * Declares timed opacity and tint actions that are given only a length and an end value.
 */
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"

namespace engine {

// Opacity over time; ends exactly on the target opacity.
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // Overwritten by startWithTarget() with the node's opacity at that moment.
    uint8_t start_ = 255;
    uint8_t end_ = 255;
};

// Not an action itself but a shorthand for a FadeTo. It starts from the node's current opacity,
// not from 0, so a node already at 255 shows no change.
class FadeIn {
  public:
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};

class FadeOut {
  public:
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

// Colour tint over time.
class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, Color3B color);
    bool init(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B start_;
    Color3B end_;
};

}  // namespace engine
