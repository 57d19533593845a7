#pragma once

#include "game/barriers/CoverNode.h"

// Earth: locks the object under it, which still falls with its column; shows the armour it has left.
class EarthNode : public CoverNode {
  public:
    static EarthNode* create();
    EarthNode() = default;

    bool init() override;
    void showArmor(bool immediate) override;
    void showHitAnimation() override;
};
