#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/app/AlertStyle.h"
#include "game/app/BaseNode.h"
#include "game/app/LocalizationChanging.h"
#include "game/app/TextureName.h"
#include "game/play/WalkerAlertProtocol.h"

class BaseButton;

// The frame of every alert: a panel 260 points wide with a title, OK and cancel buttons that fire once, an
// optional corner decoration and a background of a colour layer, 15-point strips and a clipped pattern of
// random tiles. Alerts are shown by BaseScene::showModally on a ModalNode and closed by close().
class BaseAlert : public BaseNode, public LocalizationChanging, public WalkerAlertProtocol {
  public:
    using AlertCallback = std::function<void(BaseAlert* alert)>;

    bool init() override;
    // Rounds the height up to whole strips, then (re)builds the background and places the content.
    void setContentSize(const engine::Size& size) override;

    virtual void close();
    // The hosting layer calls it at the end of each move; the buttons that are due pop up.
    virtual void animationFinished(bool appeared);
    // The hosting layer calls it when the alert starts to move out: from then on its buttons take no press.
    void movingOut() { leaving_ = true; }
    void setupLocalization() override {}
    void closeAlert() override;
    void continueForRuby() override {}
    virtual void updatePositions();
    virtual void okPressed();
    virtual void cancelPressed();
    // OK or cancel has been answered; later presses do nothing.
    bool isAnswered() const { return buttonPressed_; }

    static float titleHeight() { return 40; }
    void setTitle(const std::string& title);
    // The node stands on that corner from now on, whether the alert is laid out before or after.
    void setCornerNode(engine::Node* node, AlertCornerType type);
    // now: the OK button pops up at once; otherwise once the alert has moved in.
    void showOkButton(bool now);
    void showCancelButton() { cancelButtonDue_ = true; }
    void hideCancelButton() { cancelButtonDue_ = false; }
    void setInProgress(bool inProgress) { inProgress_ = inProgress; }
    bool getInProgress() const { return inProgress_; }
    // A flash at the point, inside the pattern, under the content.
    void highlightPos(engine::Vec2 point);
    // Icons of the picture around `from` fly to `to` (both in the parent's coordinates) and vanish.
    void showFlyAnimation(TextureName texture, int count, engine::Vec2 from, engine::Vec2 to);

    AlertBackgroundColor backgroundColor = AlertBackgroundColor::common;
    // Installed by the hosting layer: what close() runs.
    std::function<void()> closeHandler;
    AlertCallback okCallback;
    AlertCallback cancelCallback;

    engine::Label* getTitleLabel() const { return titleLabel_; }
    BaseButton* getOkButton() const { return okButton_; }
    BaseButton* getCancelButton() const { return cancelButton_; }
    engine::ClippingRectangleNode* getPatternClip() const { return patternClip_; }
    engine::LayerColor* getColorLayer() const { return colorLayer_; }
    const std::vector<engine::Sprite*>& getStrips() const { return strips_; }

  protected:
    // Whether a press on the alert's buttons or entries may act: not while it moves out, and once a frame,
    // so that a quick double tap, whose presses come within one frame, acts once.
    bool acceptsPress();

  private:
    void buildBackground(engine::Size size);
    void removeBackground();
    static void popButton(BaseButton* button);

    engine::Node* cornerNode_ = nullptr;  // children
    AlertCornerType cornerType_ = AlertCornerType::bottomLeft;
    engine::ClippingRectangleNode* patternClip_ = nullptr;
    engine::LayerColor* colorLayer_ = nullptr;
    std::vector<engine::Sprite*> strips_;
    engine::Label* titleLabel_ = nullptr;
    BaseButton* okButton_ = nullptr;
    BaseButton* cancelButton_ = nullptr;
    bool okButtonDue_ = false;
    bool cancelButtonDue_ = false;
    bool buttonPressed_ = false;
    bool inProgress_ = false;
    bool leaving_ = false;
    uint64_t pressFrame_ = std::numeric_limits<uint64_t>::max();
};
