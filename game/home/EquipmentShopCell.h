#pragma once

#include <functional>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableView.h"
#include "game/app/BaseNode.h"
#include "game/progress/EquipmentItem.h"
#include "game/progress/EquipmentItemShopState.h"

class BaseButton;

// One row of the equipment shop: the item's picture on a background of its shop state, its name, its set,
// its price, a button for the item's tip and a buy button, each shown as the state allows.
class EquipmentShopCell : public engine::TableViewCell {
  public:
    static EquipmentShopCell* create();
    static engine::Size cellSize();
    bool init() override;

    // Redraws the row only when the item or its shop state changed.
    void setItem(EquipmentItem item);
    void refreshItem();
    // The buy button gives way to the owned sign, which pops in; the row reads owned 0.5 s later.
    void showBuyAnimation();
    // The item's tip, above the info button in the lower half of the screen and below it in the upper.
    void showSetInfo();

    EquipmentItem getItem() const { return item_; }
    EquipmentItemShopState getState() const { return state_; }
    engine::Sprite* getIconSprite() const { return iconSprite_; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    engine::Label* getTitleLabel() const { return titleLabel_; }
    engine::Label* getSetLabel() const { return setLabel_; }
    engine::Label* getPriceLabel() const { return priceLabel_; }
    BaseButton* getSetInfoButton() const { return setInfoButton_; }
    BaseButton* getBuyButton() const { return buyButton_; }
    engine::Sprite* getOwnedSprite() const { return ownedSprite_; }

    std::function<void(EquipmentShopCell* cell)> buyCallback;

  private:
    void setup();

    EquipmentItem item_ = EquipmentItem::none;
    EquipmentItemShopState state_ = EquipmentItemShopState::OWNED;
    bool drawn_ = false;
    BaseNode* contentNode_ = nullptr;  // children
    engine::Sprite* backgroundSprite_ = nullptr;
    engine::Sprite* iconSprite_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* setLabel_ = nullptr;
    BaseButton* setInfoButton_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    BaseButton* buyButton_ = nullptr;
    engine::Sprite* ownedSprite_ = nullptr;
};
