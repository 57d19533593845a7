#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionScene.h"
#include "game/app/BaseNode.h"

class BaseScene;

// The busy sign of the transition: a turning gear wheel.
class GearWheelNode : public BaseNode {
  public:
    static GearWheelNode* create();
    bool init() override;
    void onEnter() override;
    engine::Sprite* getWheelSprite() const { return wheelSprite_; }

  private:
    engine::Sprite* wheelSprite_ = nullptr;
};

// Every scene change: an iris shaped like the transition icon closes over the old scene onto white, the
// new scene is prepared behind it (a pushed scene builds its content at 0.6 s), and the iris opens on the
// new scene. The music stops at the start and the new scene's music starts when the iris opens.
class CustomTransition : public engine::TransitionScene {
  public:
    static CustomTransition* create(float duration, BaseScene* scene, bool forward);
    void onEnter() override;

    // One half of the iris: closing, or opening, over t seconds.
    void animate(bool closing, float t);
    // After 0.1 s both scenes are asked to prepare.
    void prepareTopScene();
    // Each prepared scene calls it; the last one starts the opening.
    void showOutAnimationIfNeeded();

    bool isForward() const { return forward_; }
    GearWheelNode* getGearWheel() const { return gearWheel_; }
    engine::Sprite* getIconSprite() const { return iconSprite_; }
    engine::LayerColor* getBlackLayer() const { return blackLayer_; }

  private:
    bool forward_ = true;
    int pendingScenes_ = 0;
    engine::ClippingNode* irisClip_ = nullptr;  // children, or the stencil
    engine::Sprite* iconSprite_ = nullptr;
    engine::LayerColor* blackLayer_ = nullptr;
    engine::LayerColor* whiteLayer_ = nullptr;
    GearWheelNode* gearWheel_ = nullptr;
};

class TransitionManager {
  public:
    static CustomTransition* createTansition(bool forward, BaseScene* scene);
};
