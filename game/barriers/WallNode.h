#pragma once

#include "game/play/GameNode.h"

// A wall block: it never leaves its cell when the board falls.
class WallNode : public GameNode {
  public:
    static WallNode* create();
    WallNode() = default;

    bool isMovable() override { return false; }
    void showArmor(bool immediate) override;
    // Bricks burst off the wall.
    void showHitAnimation() override;
};
