#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A push button: normal, pressed and disabled images (the normal one stands in for a missing pressed or
// disabled image), an optional title label, and a click fired on release inside. Pressing it claims and
// swallows the touch; dragging off releases the press (no click), dragging back presses again. Without a
// pressed image the image and title are drawn at 1 + zoom scale while pressed.
class Button : public Node {
  public:
    using ClickCallback = std::function<void(Ref* sender)>;

    static Button* create();
    // Image assets; empty names leave that image unset.
    static Button* create(const std::string& normalImage, const std::string& pressedImage = "",
                          const std::string& disabledImage = "");
    bool init() override;

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setPressedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return pressed_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }
    void setSwallowTouches(bool swallow);

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontFile);
    void setTitleFontSize(float size);
    void setTitleColor(Color3B color);
    // The title's label, made on first use; callers may style it directly.
    Label* getTitleLabel();

    void addClickEventListener(ClickCallback callback) { click_ = std::move(callback); }

    void setContentSize(const Size& size) override;

  protected:
    // Hooks on every change of the press state; overrides call the base first.
    virtual void onPressStateChangedToNormal();
    virtual void onPressStateChangedToPressed();
    virtual void onPressStateChangedToDisabled();

  private:
    void setPressed(bool pressed);
    // Shows the frame in the given image slot, making the sprite on first use; false for no frame.
    bool showFrameIn(Sprite*& image, SpriteFrame* frame);
    void updateImages();
    void layoutChildren();
    bool hitsTouch(Vec2 world) const;

    Sprite* normal_ = nullptr;  // children
    Sprite* pressedImage_ = nullptr;
    Sprite* disabled_ = nullptr;
    Label* title_ = nullptr;
    RefPtr<TouchListener> listener_;
    ClickCallback click_;
    bool enabled_ = true;
    bool pressed_ = false;
    float zoomScale_ = 0.1f;
};

}  // namespace engine
