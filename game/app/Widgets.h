#pragma once

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressBar.h"
#include "game/app/BaseNode.h"

// A progress bar that can count up or down in whole percent.
class CroppedSprite : public engine::ProgressBar {
  public:
    static CroppedSprite* create();
    void setSprite(engine::Sprite* sprite);
    // One whole percent a step towards the target, duration / steps apart; nothing when less than one
    // percent away (a running count then goes on).
    void setPercentAnimated(float target, float duration);
};

// One digit of the words-left counter: white, red while in danger.
class DigitCounterNode : public BaseNode {
  public:
    static DigitCounterNode* create();
    bool init() override;
    void setValue(const std::string& text);
    void setDanger(bool danger);
    bool isDanger() const { return danger_; }
    engine::Label* getValueLabel() const { return valueLabel_; }
    engine::Sprite* getPanelSprite() const { return panelSprite_; }

  private:
    engine::Sprite* panelSprite_ = nullptr;  // children
    engine::Label* valueLabel_ = nullptr;
    engine::Sprite* lineSprite_ = nullptr;
    bool danger_ = false;
};

// The two-digit counter of the words left in a level, red from 5 down.
class CounterNode : public BaseNode {
  public:
    static CounterNode* create();
    bool init() override;
    // Values outside 0..99 show as the nearest of them.
    void setValue(int value);
    const std::vector<DigitCounterNode*>& getDigits() const { return digits_; }
    // From the left edge of the first digit's panel to the right edge of the last one, unscaled.
    float getPanelsWidth() const;

  private:
    std::vector<DigitCounterNode*> digits_;  // children
};

// A speech bubble above a node, sized to its text, that shifts itself sideways into the safe area, its arrow
// staying on the spot it points at.
class InfoBubbleNode : public BaseNode {
  public:
    static InfoBubbleNode* create();
    bool init() override;
    void onEnter() override;
    void setText(const std::string& text);
    // Places the bubble above the node and adds it there.
    void addToNode(engine::Node* node);
    engine::Size getBubbleSize() const { return size_; }
    engine::Sprite* getArrowSprite() const { return arrowSprite_; }
    engine::Label* getTextLabel() const { return textLabel_; }

  private:
    void layout();
    void place();

    engine::Node* background_ = nullptr;  // children
    engine::Sprite* arrowSprite_ = nullptr;
    engine::Label* textLabel_ = nullptr;
    engine::Size size_;
};

// The health bar of bosses, monsters, squids and the character.
class HealthPointNode : public engine::Node {
  public:
    static HealthPointNode* create();
    bool init() override;
    // From 0 to 1, at once.
    void setHealth(float value);
    engine::Size getTexturesSize() const;
    CroppedSprite* getBar() const { return bar_; }

  private:
    engine::Sprite* frameSprite_ = nullptr;  // children
    CroppedSprite* bar_ = nullptr;
};
