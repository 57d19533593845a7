#pragma once

#include "game/barriers/CoverNode.h"

// Ice: locks any object under it, which still falls with its column.
class IceNode : public CoverNode {
  public:
    static IceNode* create();
    IceNode() = default;

    bool init() override;
    void showHitAnimation() override;
};
