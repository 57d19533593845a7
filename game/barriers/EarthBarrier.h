#pragma once

#include "game/barriers/CoverBarrier.h"

class GameNode;

// Earth over objects: a covered object still falls with its column.
class EarthBarrier : public CoverBarrier {
  public:
    static EarthBarrier* create();
    EarthBarrier() = default;

    GameNode* createNode() override;
    void playHitSound() override;
};
