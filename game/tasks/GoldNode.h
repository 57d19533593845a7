#pragma once

#include "engine/scene/Sprite.h"
#include "game/play/GameNode.h"

// The gold piece of the gold task; a shine flashes on it now and then.
class GoldNode : public GameNode {
  public:
    static GoldNode* create();
    GoldNode() = default;

    bool init() override;
    void showIdleAnimation() override;

    engine::Sprite* getShineSprite() const { return shineSprite; }

  private:
    engine::Sprite* shineSprite = nullptr;  // child
};
