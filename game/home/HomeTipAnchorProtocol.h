#pragma once

#include "engine/base/Geometry.h"
#include "game/home/HomeTipType.h"

// What the home tips need of the screen they are shown on: the world point each tip points at.
class HomeTipAnchorProtocol {
  public:
    virtual engine::Vec2 getWorldPosForTip(HomeTipType type) = 0;

  protected:
    ~HomeTipAnchorProtocol() = default;
};
