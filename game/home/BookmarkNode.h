#pragma once

#include <optional>

#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"
#include "game/app/TextureName.h"
#include "game/progress/EquipmentType.h"

// A square tab of one equipment slot: a background picture and the slot's icon. The selected tab is
// drawn one z step above its neighbours and 10 % larger. Subclasses give the pictures and the icon's look.
class BookmarkNode : public BaseNode {
  public:
    bool init() override;
    void onEnter() override;

    void setType(EquipmentType type);
    EquipmentType getType() const { return type_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    engine::Sprite* getIconSprite() const { return iconSprite_; }

  protected:
    virtual TextureName backgroundTexture(bool selected) const = 0;
    virtual void styleIcon(engine::Sprite* icon) const = 0;

  private:
    // The z order the tab was given, remembered once it is known.
    int baseZOrder();

    EquipmentType type_ = EquipmentType::none;
    engine::Sprite* iconSprite_ = nullptr;  // a child
    bool selected_ = false;
    bool raised_ = false;
    std::optional<int> baseZOrder_;
};

// A tab of the wardrobe, above its grid.
class InventoryBookmarkNode : public BookmarkNode {
  public:
    static InventoryBookmarkNode* create();

  protected:
    TextureName backgroundTexture(bool selected) const override;
    void styleIcon(engine::Sprite* icon) const override;
};

// A tab of the equipment shop, along its left edge.
class EquipmentShopBookmarkNode : public BookmarkNode {
  public:
    static EquipmentShopBookmarkNode* create();

  protected:
    TextureName backgroundTexture(bool selected) const override;
    void styleIcon(engine::Sprite* icon) const override;
};
