#pragma once

#include "game/barriers/CoverBarrier.h"

class GameNode;

// Chains over objects: a chained object stays in its cell when the board falls.
class ChainBarrier : public CoverBarrier {
  public:
    static ChainBarrier* create();
    ChainBarrier() = default;

    GameNode* createNode() override;
    void playHitSound() override;
};
