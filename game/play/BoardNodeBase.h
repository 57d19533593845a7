#pragma once

#include "engine/scene/Node.h"
#include "game/app/TextureName.h"

// The part of the game's base node that board objects use: the idle-animation slot and flag and the
// background picture's name. Board objects derive from the game's base node once it is part of the game.
class BoardNodeBase : public engine::Node {
  public:
    bool init() override { return engine::Node::init(); }

    virtual void showIdleAnimation() {}
    // Restarts the pause before the next idle animation.
    void scheduleIdleAnimation() { ++idleAnimationSchedules; }
    void setBackground(TextureName name) { backgroundTexture = name; }

    bool idleAnimationEnabled = false;
    TextureName backgroundTexture = TextureName::none;
    int idleAnimationSchedules = 0;
};
