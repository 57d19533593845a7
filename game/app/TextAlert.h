#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "game/app/BaseAlert.h"

// The stock alert: a title and a wrapped text, with an OK button that pops up once it has moved in.
class TextAlert : public BaseAlert {
  public:
    static TextAlert* create();
    bool init() override;

    // Sets both texts and sizes the alert around them.
    void setTitleAndText(const std::string& title, const std::string& text);
    void updatePositions() override;
    engine::Label* getTextLabel() const { return textLabel_; }

    // Set by the rules screen before the text is set.
    bool leftAligned = false;

  private:
    engine::Label* textLabel_ = nullptr;
};
