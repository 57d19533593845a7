#pragma once

#include "game/play/GameNode.h"

class BossNode;

// An invisible board object on one cell of the boss's block: the board treats the cell as taken by an
// object that never falls, and a tap on it reaches the boss.
class BossGameNode : public GameNode {
  public:
    static BossGameNode* create();
    BossGameNode() = default;

    bool isMovable() override { return false; }
    void handleTouch() override;

    // Not retained.
    BossNode* boss = nullptr;
};
