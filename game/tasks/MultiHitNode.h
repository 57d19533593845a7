#pragma once

#include "game/play/GameNode.h"

// The block of the multi-hit task. It never falls, and only a word with enough tiles around it at once
// breaks it; the task decides that.
class MultiHitNode : public GameNode {
  public:
    static MultiHitNode* create();
    MultiHitNode() = default;

    bool init() override;
    bool isMovable() override { return false; }
    // Flashes a crack on each side where a selected letter tile of the word touches the block.
    void showDamage();
};
