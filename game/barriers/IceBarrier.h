#pragma once

#include "game/barriers/CoverSpreadBarrier.h"

// Ice over any object (kinds 9 and 10).
class IceBarrier : public CoverSpreadBarrier {
  public:
    static IceBarrier* create();
    IceBarrier() = default;

    GameNode* createNode() override;
    CoverSourceNode* createSourceNode() override;
};
