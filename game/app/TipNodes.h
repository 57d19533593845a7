#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"
#include "game/app/TipType.h"
#include "game/play/WalkerTipHolderNodeProtocol.h"

// A tip balloon: a background of 15-point strips and the tip's kind.
class BaseTipNode : public BaseNode {
  public:
    bool init() override;
    // Rounds the height up to whole strips and (re)builds the strips.
    void setContentSize(const engine::Size& size) override;
    // Closes the holder the balloon is shown in, if any.
    void close();

    TipType tipType = TipType::plain;
    // A touch closes the tip even while it is still appearing.
    bool closeOnAnyTouch = false;
    const std::vector<engine::Sprite*>& getStrips() const { return strips_; }

  private:
    std::vector<engine::Sprite*> strips_;  // children
};

// A balloon with one wrapped text.
class TextTipNode : public BaseTipNode {
  public:
    static TextTipNode* create();
    bool init() override;
    void setText(const std::string& text);
    engine::Label* getTextLabel() const { return textLabel_; }

  private:
    engine::Label* textLabel_ = nullptr;
};

// The full-screen node that hosts one balloon: keeps it in the safe area, dims the screen for the kinds
// that ask for it (with a circular hole over the point the tip refers to), pops it in with a sound and
// closes it on a touch.
class TipHolderNode : public BaseNode, public WalkerTipHolderNodeProtocol {
  public:
    static TipHolderNode* create();
    bool init() override;

    void setContentNode(BaseTipNode* tip, engine::Vec2 position, engine::Vec2 highlight);
    void animate(bool in, std::function<void()> callback);
    // Closes once; asking again while it closes does nothing.
    void closeTip() override;

    BaseTipNode* getTip() const { return tip_; }
    engine::DrawNode* getCircle() const { return circle_; }
    engine::ClippingNode* getHoleClip() const { return holeClip_; }
    bool isAnimating() const { return animating_; }

    // Run when the tip has closed, before the holder leaves its parent.
    std::function<void()> closedCallback;

  private:
    engine::Vec2 highlight_;
    engine::DrawNode* circle_ = nullptr;  // the hole's stencil
    engine::ClippingNode* holeClip_ = nullptr;
    BaseTipNode* tip_ = nullptr;
    engine::RefPtr<engine::TouchListener> touchListener_;
    bool animating_ = false;
    bool closing_ = false;
};
