#pragma once

#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"

// The defeated boss as it jumps off the board and flies away, first with a hurt mouth, then a sad one.
class BossFlyingNode : public BaseNode {
  public:
    static BossFlyingNode* create();
    BossFlyingNode() = default;

    bool init() override;
    void setup();
    // The hurt mouth pulses for the duration, then the sad mouth stays.
    void showMouthAnimated(float duration);

    engine::Sprite* mouthHit = nullptr;  // children
    engine::Sprite* mouthSad = nullptr;
};
