#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "game/home/RuleItem.h"

// A rolled-up scroll of the rules screen with its topic's name; it shrinks a little while pressed.
class RuleMenuItem : public engine::MenuItemSprite {
  public:
    static constexpr int SCALE_ACTION_TAG = 9811;

    static RuleMenuItem* create();
    bool init() override;
    void selected() override;
    void unselected() override;

    void setItem(RuleItem item, Callback callback);
    RuleItem getItem() const { return item; }
    engine::Label* getLabel() const { return label; }

  private:
    void setupUI();
    void scaleTo(float scale);

    RuleItem item = RuleItem::MAIN;
    engine::Label* label = nullptr;  // a child
};
