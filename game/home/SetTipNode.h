#pragma once

#include <functional>

#include "engine/scene/Label.h"
#include "game/app/TipNodes.h"
#include "game/progress/EquipmentItem.h"

class BaseButton;

// The balloon that describes an equipment item: its name, its set, the set's six items and bonuses, and,
// when asked for, a button that puts the item on or takes it off. Any touch closes it.
class SetTipNode : public BaseTipNode {
  public:
    using ButtonCallback = std::function<void(BaseTipNode* tip)>;

    static SetTipNode* create();
    bool init() override;

    // Fills and sizes the tip. An empty callback makes no button; putOn picks the button's text.
    void setItem(EquipmentItem item, ButtonCallback callback, bool putOn);

    engine::Label* getItemNameLabel() const { return itemNameLabel_; }
    engine::Label* getSetNameLabel() const { return setNameLabel_; }
    engine::Label* getSetItemsLabel() const { return setItemsLabel_; }
    engine::Label* getSetBonusesLabel() const { return setBonusesLabel_; }
    BaseButton* getButton() const { return button_; }
    // The height the layout uses, before the balloon rounds it up to whole strips.
    float getLayoutHeight() const { return layoutHeight_; }

  private:
    engine::Label* itemNameLabel_ = nullptr;  // children
    engine::Label* setNameLabel_ = nullptr;
    engine::Label* setItemsLabel_ = nullptr;
    engine::Label* setBonusesLabel_ = nullptr;
    BaseButton* button_ = nullptr;
    ButtonCallback callback_;
    float layoutHeight_ = 0;
};
