#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/app/TextureName.h"

// The base of the game's nodes: a replaceable flat-colour background, a replaceable picture background,
// and an idle animation that replays after random pauses while the node is on screen.
class BaseNode : public engine::Node {
  public:
    static BaseNode* create();
    bool init() override;

    // Replaces the colour background; a zero size means the node's content size.
    void setBackground(engine::Color4B color, engine::Size size);
    // Replaces the picture background, centred on the node.
    void setBackground(TextureName name);
    engine::Size getBackgroundSpriteSize() const;
    engine::LayerColor* getBackgroundLayer() const { return backgroundLayer_; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    // Hands the colour background over to the caller (which re-parents it); the node forgets it.
    engine::LayerColor* takeBackgroundLayer();

    void onEnterTransitionDidFinish() override;
    // (Re)arms the idle timer with a fresh pause of 3 to 5 s.
    void scheduleIdleAnimation();
    virtual void showIdleAnimation() {}

  protected:
    // Set by subclasses before the node enters the screen.
    bool idleAnimationEnabled = false;

  private:
    engine::LayerColor* backgroundLayer_ = nullptr;  // children
    engine::Sprite* backgroundSprite_ = nullptr;
};

// Where the scene slides a control when it comes in and when it goes out (in the parent's coordinates).
class MovableControl {
  public:
    virtual ~MovableControl() = default;
    engine::Vec2 shownPosition;
    engine::Vec2 hiddenPosition;
};

class MovableNode : public BaseNode, public MovableControl {
  public:
    static MovableNode* create();
};

// The rectangle of the node's content size centred on its position, in its parent's coordinates, scale and
// rotation left out: where the game's square cells and tabs take their taps.
engine::Rect nodeCentredContentRect(const engine::Node* node);

// Backgrounds lie under all content.
inline constexpr int kBackgroundZOrder = -200;

// The smallest positive normal float: a node that pops in starts there and one that vanishes ends there,
// never at 0.
inline constexpr float kVanishedScale = 1.17549435e-38f;
