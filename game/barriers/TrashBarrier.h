#pragma once

#include "game/barriers/ReusableBarrier.h"

// Trash blocks that come back; their armour grows with the player's level, except on every third level.
class TrashBarrier : public ReusableBarrier {
  public:
    static TrashBarrier* create();
    TrashBarrier() = default;

    GameNode* createNode() override;
    int calcArmor(int min, int max) override;
    void playHitSound() override;
};
