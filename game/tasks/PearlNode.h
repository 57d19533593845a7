#pragma once

#include "engine/scene/Sprite.h"
#include "game/play/GameNode.h"

// The pearl of the pearl task: a sun half and a moon half that close in with every hit until the pearl is
// whole. A pearl keeps its cell while the board falls around it.
class PearlNode : public GameNode {
  public:
    static PearlNode* create();
    PearlNode() = default;

    bool init() override;
    bool isMovable() override { return false; }
    void showArmor(bool immediate) override;

    engine::Sprite* getSunSprite() const { return sunSprite; }
    engine::Sprite* getMoonSprite() const { return moonSprite; }

  private:
    engine::Sprite* sunSprite = nullptr;  // children
    float sunWidth = 0;
    engine::Sprite* moonSprite = nullptr;
    float moonWidth = 0;
};
