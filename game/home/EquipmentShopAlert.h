#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ui/TableView.h"
#include "game/app/MoneyAlert.h"
#include "game/progress/EquipmentItem.h"

class BaseNode;
class EquipmentShopBookmarkNode;
class EquipmentShopCell;

// The equipment shop over the wardrobe: a tab per slot along its left edge and a scrolling list of that
// slot's items, every unlocked one and the next locked one. Buying asks for a confirmation, then spends
// the coins and, only when that succeeded, credits the daily quest, stores the record, marks the row owned,
// redraws the other rows for the coins left and turns the wardrobe to the item's slot; too few coins bring
// up the not-enough-coins alert.
class EquipmentShopAlert : public MoneyAlert,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
  public:
    static EquipmentShopAlert* create();
    bool init() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, size_t idx) override;
    size_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override {}

    void buy(EquipmentItem item, EquipmentShopCell* cell);
    void showCurrentBookmark();
    // A tap at a point of the world on one of the tabs.
    void touchHandled(engine::Vec2 point);

    engine::TableView* getTableView() const { return tableView_; }
    const std::vector<EquipmentShopBookmarkNode*>& getBookmarks() const { return bookmarks_; }
    EquipmentShopBookmarkNode* getSelectedBookmark() const { return selectedBookmark_; }
    const std::vector<EquipmentItem>& getShownItems() const { return shownItems_; }

  private:
    void setupUI();
    void setupBookmarks();
    // Spends the coins; the rest of a purchase follows only when they were spent.
    void confirmBuy(EquipmentItem item, EquipmentShopCell* cell);
    // Too few coins for the item: reported, the rows redrawn, and the player told over the shop.
    void refuseBuy(EquipmentItem item);
    // Every drawn row but the excepted item's (a bought one, which its own animation turns owned) shows its
    // item's state for the coins there are now.
    void refreshRows(EquipmentItem except);

    BaseNode* bookmarksHolder_ = nullptr;  // children
    std::vector<EquipmentShopBookmarkNode*> bookmarks_;
    EquipmentShopBookmarkNode* selectedBookmark_ = nullptr;
    engine::RefPtr<engine::TouchListener> touchListener_;
    engine::TableView* tableView_ = nullptr;
    std::vector<EquipmentItem> shownItems_;
};
