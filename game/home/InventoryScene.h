#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseScene.h"
#include "game/progress/EquipmentType.h"

class BaseInventoryCellNode;
class BaseNode;
class CharacterNode;
class EquippedCellNode;
class InventoryBookmarkNode;
class InventoryCellNode;
class MoneyNode;
class MovableButton;

// The wardrobe: the character with a slot per body part around it, a tab per slot and a grid of the owned
// items of the selected tab. A first tap on an item selects it and opens its tip, a second tap (or the
// tip's button) puts it on; the same on a worn slot takes the item off. A whole worn set turns the slots
// green and lights a glow behind the character. The shop opens over the scene. Every put-on and take-off,
// and leaving, stores the record.
class InventoryScene : public BaseScene {
  public:
    static InventoryScene* create();
    bool init() override;

    void onExit() override;
    void setupLocalization() override {}
    void refreshGameData() override;
    void setup() override;
    void animate(bool in, std::function<void()> callback) override;

    // Selects the tab of the slot (after a purchase in the shop).
    void selectBookmark(EquipmentType type);
    void selectBookmark(InventoryBookmarkNode* bookmark);
    // A tap at a point of the scene.
    void touchHandled(engine::Vec2 point);
    void showShopAlert();

    CharacterNode* getCharacter() const { return character_; }
    MovableButton* getBackButton() const { return backButton_; }
    MovableButton* getShopButton() const { return shopButton_; }
    MoneyNode* getCoinsNode() const { return coinsNode_; }
    engine::Sprite* getSetGlow() const { return setGlow_; }
    BaseNode* getInventoryHolder() const { return inventoryHolder_; }
    const std::vector<EquippedCellNode*>& getEquippedCells() const { return equippedCells_; }
    // Row 0 is the top row.
    InventoryCellNode* getInventoryCell(int row, int column) const;
    const std::vector<InventoryBookmarkNode*>& getBookmarks() const { return bookmarks_; }
    InventoryBookmarkNode* getSelectedBookmark() const { return selectedBookmark_; }
    InventoryCellNode* getSelectedInventoryCell() const { return selectedInventoryCell_; }
    EquippedCellNode* getSelectedEquippedCell() const { return selectedEquippedCell_; }

  private:
    void setupButtons(engine::Size size);
    void setupCoinsNode(engine::Size size);
    void setupCharacter(engine::Size size);
    void setupEquippedCells(engine::Size size);
    void setupInventory(engine::Size size);
    void setupBookmarks();
    void setupTouchListener();

    BaseNode* findTouchedNode(engine::Vec2 point) const;
    void touchInventoryCell(InventoryCellNode* cell);
    void touchEquippedCell(EquippedCellNode* cell);
    void showInventoryItemInfoFor(InventoryCellNode* cell);
    void deselectInventoryCell();
    void deselectEquippedCell();
    void showCurrentInventoryType();
    EquippedCellNode* equippedCellOfType(EquipmentType type) const;
    // Wears the cell's item in place of what its slot holds.
    void putOn(InventoryCellNode* cell);
    // Takes off what the slot shows.
    void takeOff(EquippedCellNode* cell);
    // Writes the worn items into the save record and stores it locally.
    void storeEquippedItems();
    void checkSetEquipped(bool silent);
    void moveCoinsNode(bool show);

    engine::RefPtr<engine::TouchListener> touchListener_;
    MovableButton* backButton_ = nullptr;  // children
    MovableButton* shopButton_ = nullptr;
    MoneyNode* coinsNode_ = nullptr;
    engine::Sprite* floor_ = nullptr;
    CharacterNode* character_ = nullptr;
    engine::Sprite* setGlow_ = nullptr;
    std::vector<EquippedCellNode*> equippedCells_;
    EquippedCellNode* selectedEquippedCell_ = nullptr;
    BaseNode* inventoryHolder_ = nullptr;
    engine::Sprite* inventoryPanel_ = nullptr;
    std::vector<InventoryCellNode*> inventoryCells_;  // row by row from the top left
    InventoryCellNode* selectedInventoryCell_ = nullptr;
    std::vector<InventoryBookmarkNode*> bookmarks_;
    InventoryBookmarkNode* selectedBookmark_ = nullptr;
};
