#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseButton.h"
#include "game/app/BaseNode.h"
#include "game/play/HintType.h"

// The level's button for one hint: its picture, the owned count (or "+" when none is left), the level's
// bonus count, and for the word hint an idle ring of sparkles. It only reports presses.
class HintButton : public BaseNode {
  public:
    using PressedCallback = std::function<void(HintButton* button)>;

    static HintButton* create();
    bool init() override;
    void setupUI();

    void setHintType(HintType type);
    HintType getHintType() const { return hintType; }
    // Shows the counts of the hint inventory.
    void refresh();
    void showIdleAnimation() override;

    BaseButton* getButton() const { return button; }
    engine::Sprite* getCountBadge() const { return countBadge; }
    engine::Label* getCountLabel() const { return countLabel; }
    engine::Label* getPlusLabel() const { return plusLabel; }
    engine::Sprite* getBonusBadge() const { return bonusBadge; }
    engine::Label* getBonusLabel() const { return bonusLabel; }
    const std::vector<engine::Sprite*>& getSparkles() const { return sparkles; }

    PressedCallback pressedCallback;

  private:
    HintType hintType = HintType::none;
    // Children of the node.
    BaseButton* button = nullptr;
    engine::Sprite* countBadge = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Label* plusLabel = nullptr;
    engine::Sprite* bonusBadge = nullptr;
    engine::Label* bonusLabel = nullptr;
    std::vector<engine::Sprite*> sparkles;
};
