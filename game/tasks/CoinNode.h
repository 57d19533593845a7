#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Animation.h"
#include "game/play/GameNode.h"

// The coin of the coin task. Words cannot wear it down; it has to be brought to the bottom row. A falling
// coin stops above an object that keeps its cell, and a reset puts it back on the top row of its column.
class CoinNode : public GameNode {
  public:
    static CoinNode* create();
    CoinNode() = default;

    bool init() override;
    void showIdleAnimation() override;
    void reset() override;
    bool isPassImmovable() override { return false; }

    engine::Animation* getSpinAnimation() const { return spinAnimation.get(); }

  private:
    engine::RefPtr<engine::Animation> spinAnimation;
};
