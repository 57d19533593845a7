#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "game/app/Widgets.h"
#include "game/play/GameNode.h"

// The monster of the monster task. It starts on the top row behind a shield that makes it immortal; once
// the shield is down every hit takes a point shown by the health bar over it. A falling monster stops
// above an object that keeps its cell.
class MonsterNode : public GameNode {
  public:
    // The tag of the hit sequence; a hit during it shows nothing new.
    static constexpr int kHitActionTag = 666;
    // The tag of the pause before the next shield pulse.
    static constexpr int kShieldLoopActionTag = 667;

    static MonsterNode* create();
    MonsterNode() = default;

    void onEnterTransitionDidFinish() override;
    bool init() override;
    void showIdleAnimation() override;
    void hit(int n) override;
    void reset() override;
    bool isPassImmovable() override { return false; }
    void showArmor(bool immediate) override;
    void showHitAnimation() override;

    // The shield shows exactly while the monster is immortal.
    void setImmortal(bool value);
    bool getImmortal() const { return immortal; }
    void showShieldAnimation();
    // One shield pulse a second from a second from now, for as long as the monster is in the scene.
    void scheduleShieldAnimation();

    engine::Sprite* getShieldSprite() const { return shieldSprite; }
    HealthPointNode* getHealthPointNode() const { return healthPointNode; }

  private:
    engine::Sprite* shieldSprite = nullptr;  // children
    HealthPointNode* healthPointNode = nullptr;
    engine::RefPtr<engine::Animation> idleAnimation;
    bool immortal = true;
};
