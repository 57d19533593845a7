/*
 * Runs the equipment shop: a column of tabs picks an item type, and the table lists that type's
 * items from shownItems_. A tap on a tab changes the selection, rebuilds shownItems_ and reloads
 * the table, which then asks this class for its rows. A row's buy button leads through buy and a
 * confirmation to confirmBuy, where the coins are spent. Either step can end in refuseBuy. After a
 * purchase or a refusal the visible rows are redrawn, since other items may have become too dear.
 */
#include "game/home/EquipmentShopAlert.h"

#include <algorithm>
#include <string>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseScene.h"
#include "game/app/Constants.h"
#include "game/app/MoneyManager.h"
#include "game/app/SoundManager.h"
#include "game/app/TextFormat.h"
#include "game/app/UserInfoManager.h"
#include "game/home/BookmarkNode.h"
#include "game/home/EquipmentShopCell.h"
#include "game/home/InventoryScene.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/EquipmentManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

constexpr float kAlertHeight = 400;
constexpr float kTableHeight = 390;
// Below zero, so the tabs are ordered beneath the alert's other children.
constexpr int kBookmarksZOrder = -210;
constexpr int kBookmarkZOrder = 980;

}  // namespace

EquipmentShopAlert* EquipmentShopAlert::create() {
    return engine::createInitialized<EquipmentShopAlert>();
}

bool EquipmentShopAlert::init() {
    if (!BaseAlert::init())
        return false;
    // The order matters: setupBookmarks fills the holder and reloads the table, and both are made
    // by setupUI.
    setupUI();
    setupBookmarks();
    return true;
}

void EquipmentShopAlert::setupUI() {
    moneyType = MoneyType::coins;
    backgroundColor = AlertBackgroundColor::shop;
    setContentSize({SIZE::ALERT_WIDTH, kAlertHeight});
    showCancelButton();

    const engine::Size row = EquipmentShopCell::cellSize();
    // The alert is its own data source, and shownItems_ is still empty here, so a row count asked
    // for now is 0.
    tableView_ = engine::TableView::create(this, {row.width, kTableHeight});
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView_->setDelegate(this);
    // Centred across; upwards, (400 - 390) * 0.9 = 9 of the 10 spare points go under the table.
    tableView_->setPosition({(SIZE::ALERT_WIDTH - row.width) / 2, (kAlertHeight - kTableHeight) * 0.9f});
    addChild(tableView_);

    bookmarksHolder_ = BaseNode::create();
    // Half a tab beyond the alert's left edge, and at 200, the middle of its height of 400.
    bookmarksHolder_->setPosition(-GAME::OBJECT_SIZE / 2, 200);
    addChild(bookmarksHolder_, kBookmarksZOrder);

    touchListener_ = engine::TouchListener::create();
    touchListener_->setSwallowTouches(true);
    // Returns true whether or not a tab was hit, so a touch that misses the tabs is still claimed
    // and swallowed.
    touchListener_->onTouchBegan = [this](const engine::Touch& touch) {
        touchHandled(touch.getLocation());
        return true;
    };
    engine::Director::getInstance()->getTouchDispatcher()->addListener(touchListener_.get(), this);
}

void EquipmentShopAlert::setupBookmarks() {
    const std::vector<EquipmentType> types = equipmentTypeAllValues();
    for (size_t i = 0; i < types.size(); ++i) {
        EquipmentShopBookmarkNode* bookmark = EquipmentShopBookmarkNode::create();
        bookmark->setType(types[i]);
        // The first tab sits half the column's length above the holder's origin and each next one
        // a tab lower: four types give 2, 1, 0 and -1 times OBJECT_SIZE.
        bookmark->setPosition(0, GAME::OBJECT_SIZE * static_cast<float>(types.size()) / 2 -
                                     GAME::OBJECT_SIZE * static_cast<float>(i));
        bookmarksHolder_->addChild(bookmark, kBookmarkZOrder);
        bookmarks_.push_back(bookmark);
    }
    // Needs at least one equipment type, as front() of an empty list is undefined.
    selectedBookmark_ = bookmarks_.front();
    selectedBookmark_->setSelected(true);
    showCurrentBookmark();
}

void EquipmentShopAlert::touchHandled(engine::Vec2 point) {
    // The tabs are placed in the holder's space, so the world point is brought there before it is
    // compared with their rectangles.
    const engine::Vec2 inHolder = bookmarksHolder_->convertToNodeSpace(point);
    const auto touched =
        std::find_if(bookmarks_.begin(), bookmarks_.end(), [inHolder](const BaseNode* bookmark) {
            return nodeCentredContentRect(bookmark).containsPoint(inHolder);
        });
    // A tap on the tab already open leaves the list as it is, without a reload.
    if (touched == bookmarks_.end() || *touched == selectedBookmark_)
        return;
    selectedBookmark_->setSelected(false);
    selectedBookmark_ = *touched;
    selectedBookmark_->setSelected(true);
    showCurrentBookmark();
}

void EquipmentShopAlert::showCurrentBookmark() {
    shownItems_.clear();
    const int level = UserInfoManager::getInstance()->gameData()->getLevel();
    std::vector<EquipmentItem> items =
        EquipmentManager::getInstance()->getAllItemsOfType(selectedBookmark_->getType());
    // The loop stops at the first locked item, so it counts on this order rising with the unlock
    // level; an unlocked item sorted after a locked one would not be listed.
    std::sort(items.begin(), items.end());
    // Every unlocked item, then the first locked one as a teaser.
    for (EquipmentItem item : items) {
        // Added before the level test, which is what lets the teaser in: at level 3, items
        // unlocking at 1, 3, 5 and 7 give the rows 1, 3 and 5.
        shownItems_.push_back(item);
        if (equipmentItemAvailableLevel(item) > level)
            break;
    }
    tableView_->reloadData();
}

engine::Size EquipmentShopAlert::cellSizeForTable(engine::TableView*) {
    return EquipmentShopCell::cellSize();
}

engine::TableViewCell* EquipmentShopAlert::tableCellAtIndex(engine::TableView* table, size_t idx) {
    // With no row to reuse the cast gives null and a new one is made.
    auto* cell = dynamic_cast<EquipmentShopCell*>(table->dequeueCell());
    if (!cell)
        cell = EquipmentShopCell::create();
    if (idx >= shownItems_.size())
        return cell;
    const EquipmentItem item = shownItems_[idx];
    cell->setItem(item);
    // Set again at each use, because a reused row still holds the callback of its former item. The
    // item is captured by value, so a later change of shownItems_ does not alter what the button
    // buys.
    cell->buyCallback = [this, item](EquipmentShopCell* row) { buy(item, row); };
    return cell;
}

size_t EquipmentShopAlert::numberOfCellsInTableView(engine::TableView*) {
    return shownItems_.size();
}

void EquipmentShopAlert::buy(EquipmentItem item, EquipmentShopCell* cell) {
    // Coins equal to the price are enough: with 100 coins an item at 100 goes on to the
    // confirmation and one at 101 is refused.
    if (MoneyManager::getInstance()->getCount(MoneyType::coins) < equipmentItemPrice(item)) {
        refuseBuy(item);
        return;
    }
    BaseScene* scene = BaseScene::sceneOf(this);
    if (!scene)
        return;
    const std::string text =
        formatText(LanguageManager::getString("EQUIPMENT_SHOP_CONFIRM_TEXT"), {equipmentItemName(item)});
    // The answer comes later, when the shop may be closed or the row dropped by the table; these
    // references keep both alive until the callback is gone.
    engine::RefPtr<EquipmentShopAlert> self(this);
    engine::RefPtr<EquipmentShopCell> row(cell);
    scene->showConfirmAlert(text, false, [self, row, item] { self->confirmBuy(item, row.get()); });
}

void EquipmentShopAlert::confirmBuy(EquipmentItem item, EquipmentShopCell* cell) {
    // The result of this call decides, not the earlier check in buy, which was made before the
    // player answered.
    if (!EquipmentManager::getInstance()->buy(item)) {
        refuseBuy(item);
        return;
    }
    // Stored at once: a purchase must survive the game being killed before the wardrobe is left.
    UserInfoManager::getInstance()->saveGameData(false);
    AnalyticsManager::logEvent(AnalyticsKey::equipmentShop, "buy", std::to_string(static_cast<int>(item)), 0);
    SoundManager::getInstance()->playSound(SoundType::taskCommonHit);
    DailyQuestManager::getInstance()->updateQuest(DailyQuestType::buyEquipment);
    // While the question was open the table may have given this row to another item, which must
    // not play the animation.
    if (cell && cell->getItem() == item)
        cell->showBuyAnimation();
    // The bought item is left out because setItem would redraw its row as soon as the state
    // differs, cutting the owned sign's animation short.
    refreshRows(item);
    if (auto* wardrobe = dynamic_cast<InventoryScene*>(BaseScene::sceneOf(this)))
        wardrobe->selectBookmark(selectedBookmark_->getType());
    // Waits as long as the row's own animation takes, so the money display changes when the row
    // turns owned.
    nodeCallBlock(this, TIME::EQUIPMENT_SHOP_BUY_ANIMATION_DURATION, [this] { refreshMoney(); });
}

void EquipmentShopAlert::refuseBuy(EquipmentItem item) {
    AnalyticsManager::logEvent(AnalyticsKey::impossibleError, "notEnoughCoins",
                               std::to_string(static_cast<int>(item)), 0);
    // With none as the exception, the visible rows are all brought up to date before the alert
    // covers them.
    refreshRows(EquipmentItem::none);
    if (BaseScene* scene = BaseScene::sceneOf(this))
        scene->showNotEnoughMoneyAlert(MoneyType::coins);
}

void EquipmentShopAlert::refreshRows(EquipmentItem except) {
    // Rows out of view need nothing here, as tableCellAtIndex sets their item when they are next
    // shown.
    for (size_t idx : tableView_->visibleIndices()) {
        auto* row = dynamic_cast<EquipmentShopCell*>(tableView_->cellAtIndex(idx));
        if (row && idx < shownItems_.size() && shownItems_[idx] != except)
            row->setItem(shownItems_[idx]);
    }
}
