#pragma once

#include "game/barriers/CoverSpreadBarrier.h"

// Viral growth over letter tiles (kinds 7 and 8); destroying it also destroys the letter under it.
class ViralBarrier : public CoverSpreadBarrier {
  public:
    static ViralBarrier* create();
    ViralBarrier() = default;

    GameNode* createNode() override;
    CoverSourceNode* createSourceNode() override;
};
