#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/app/BaseNode.h"

// The game's push button: one image for every state, a press zoom to 0.9, the button-touch sound on every
// press, a styled title, an animated show and hide, and an optional count badge.
class BaseButton : public engine::Button {
  public:
    static BaseButton* create();
    bool init() override;

    // The sprite's frame becomes the normal and the disabled image.
    void setSprite(engine::Sprite* sprite);
    void setTitle(const std::string& text, float size, engine::Color3B color);
    // The white game-font title of the buy-style buttons: set a shadow's width up and left of the centre,
    // with a one-point shadow.
    void setRaisedTitle(const std::string& text, float size);
    // Pops in to scale 1, or shrinks away and is hidden at scale 1; a show or hide still running gives way.
    // A hiding button takes no tap from the start of its hide.
    void setVisibleAnimated(bool visible);
    // A badge with the count at the lower right; 0 hides it.
    void showBadge(int count);
    engine::Sprite* getBadgeSprite() const { return badgeSprite_; }
    engine::Label* getBadgeLabel() const { return badgeLabel_; }

  protected:
    void onPressStateChangedToPressed() override;

  private:
    engine::Sprite* badgeSprite_ = nullptr;  // children
    engine::Label* badgeLabel_ = nullptr;
};

class MovableButton : public BaseButton, public MovableControl {
  public:
    static MovableButton* create();
};
