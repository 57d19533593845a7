#pragma once

#include "game/barriers/BaseBarrier.h"

// Wall blocks that never move and always carry the full armour.
class WallBarrier : public BaseBarrier {
  public:
    static WallBarrier* create();
    WallBarrier() = default;

    GameNode* createNode() override;
    int calcArmor(int min, int max) override { return max; }
    void playHitSound() override;
};
