#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Animation.h"
#include "game/app/BaseNode.h"
#include "game/app/Widgets.h"
#include "game/play/BoardGeometry.h"

class GameNode;

// The visible boss over its 2 x 2 block of cells: it keeps the hit points and the damage taken, shows its
// health above itself and reacts to hits and taps. Inside a level it lives on the game field.
class BossNode : public BaseNode {
  public:
    static BossNode* create();
    BossNode() = default;

    bool init() override;
    void setup();

    // Stores the base (lower-left) cell and moves the body onto the centre of its block.
    void setBaseGamePos(GamePos cell);
    GamePos getBaseGamePos() const { return baseGamePos; }

    // Full health again, back on the game field when it had left it.
    void reset();
    void hit(int damage);
    bool destroyed() const { return hits >= hitPoints; }
    void showHitAnimation();
    void showIdleAnimation() override;
    void handleTouch();

    // The boss's board objects, in the order they were made; held by the task.
    std::vector<GameNode*> parts;
    int hitPoints = 0;
    GamePos baseGamePos;
    HealthPointNode* healthBar = nullptr;  // child
    int hits = 0;
    // The next idle animation gives way to a hit that has just been shown.
    bool wasHit = false;
    engine::RefPtr<engine::Animation> idleAnimation;
    bool touchAnimating = false;

  private:
    void moveToBlockCentre();
    void showHealth();
};
