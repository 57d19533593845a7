#pragma once

#include "game/barriers/CoverNode.h"

// A chain: pins the object under it in place; shows the armour it has left.
class ChainNode : public CoverNode {
  public:
    static ChainNode* create();
    ChainNode() = default;

    bool init() override;
    void showArmor(bool immediate) override;
    void showHitAnimation() override;
};
