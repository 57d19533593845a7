#pragma once

#include <functional>

#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"
#include "game/progress/EquipmentItem.h"
#include "game/progress/EquipmentType.h"

class BaseTipNode;

// A square cell of the wardrobe that shows one item: the item's picture fitted into the cell, a fill
// behind it (yellow, or green while the worn set is whole) and a white frame while it is selected.
class BaseInventoryCellNode : public BaseNode {
  public:
    bool init() override;
    void onEnter() override;

    // none empties the cell; the same item again changes nothing.
    virtual void setItem(EquipmentItem item);
    virtual void setSelected(bool selected);
    EquipmentItem getItem() const { return item_; }
    bool isSelected() const { return selected_; }
    void showSetEquipped(bool equipped);
    bool isSetEquipped() const { return setEquipped_; }

    engine::Sprite* getItemSprite() const { return itemSprite_; }
    engine::DrawNode* getSelectionFrame() const { return selectionFrame_; }
    engine::DrawNode* getSetFill() const { return setFill_; }

  protected:
    // Where the frame, the fill and the picture stand off the cell's centre.
    engine::Vec2 contentOffset;

  private:
    void drawSetFill();

    EquipmentItem item_ = EquipmentItem::none;
    engine::Sprite* itemSprite_ = nullptr;  // children
    engine::DrawNode* selectionFrame_ = nullptr;
    engine::DrawNode* setFill_ = nullptr;
    bool selected_ = false;
    bool setEquipped_ = false;
};

// A cell of the wardrobe's grid of owned items.
class InventoryCellNode : public BaseInventoryCellNode {
  public:
    static InventoryCellNode* create();
    bool init() override;
};

// A slot beside the character that shows the item worn there, named below; selecting a filled slot opens
// its tip with the take-off button.
class EquippedCellNode : public BaseInventoryCellNode {
  public:
    static EquippedCellNode* create();
    bool init() override;

    // Also keeps the centred name inside the screen's sides.
    void setPosition(engine::Vec2 position) override;
    using BaseInventoryCellNode::setPosition;
    void setType(EquipmentType type);
    EquipmentType getType() const { return type_; }
    void setItem(EquipmentItem item) override;
    void setSelected(bool selected) override;

    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Sprite* getTypeIcon() const { return typeIcon_; }

    // Run when the button of the slot's tip is pressed, with that tip.
    std::function<void(BaseTipNode* tip)> tipButtonCallback;

  private:
    EquipmentType type_ = EquipmentType::none;
    engine::Label* nameLabel_ = nullptr;  // children
    engine::Sprite* typeIcon_ = nullptr;
};
