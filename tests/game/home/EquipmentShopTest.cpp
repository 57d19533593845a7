/*
 * Drives the equipment shop through simulated taps and checks rows, coins, the daily quest, logged
 * events and stored items. A test restores a saved record, opens the shop over the wardrobe,
 * presses a row's buy button and answers the alert that comes up. Taps and alerts are followed by
 * an advance of the clock before the tests look at the result. The money, quest and equipment
 * managers are singletons, so a test can change the coins behind the shop's back and see how a row
 * already drawn copes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/BaseButton.h"
#include "game/app/GameData.h"
#include "game/app/ModalNode.h"
#include "game/app/MoneyManager.h"
#include "game/app/MoneyNode.h"
#include "game/app/TextAlert.h"
#include "game/app/TipNodes.h"
#include "game/app/UserDefaultsManager.h"
#include "game/home/BookmarkNode.h"
#include "game/home/EquipmentShopAlert.h"
#include "game/home/EquipmentShopCell.h"
#include "game/home/InventoryCellNode.h"
#include "game/home/InventoryScene.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/EquipmentManager.h"
#include "game/words/LanguageManager.h"
#include "tests/game/home/HomeTest.h"
#include "tests/game/ui/TopModalLayer.h"

namespace {

using State = EquipmentItemShopState;

class EquipmentShopTest : public home_testing::HomeTest {
  protected:
    // The record must be restored before the wardrobe opens, as the rows depend on the level,
    // coins and owned items in it. EXPECT_NE is used because the fatal ASSERT form needs a
    // function returning void; on failure the null is still returned.
    EquipmentShopAlert* openShop(const std::string& record) {
        restore(record);
        wardrobe_ = openWardrobe();
        wardrobe_->showShopAlert();
        advance(1);
        auto* shop =
            dynamic_cast<EquipmentShopAlert*>(ui_testing::topModalLayer(wardrobe_)->getContentNode());
        EXPECT_NE(shop, nullptr);
        return shop;
    }

    // The index counts within the tab now selected, so the same number means another item after a
    // bookmark is tapped. The result is null when the table gives no cell or one of another type.
    static EquipmentShopCell* row(EquipmentShopAlert* shop, size_t index) {
        return dynamic_cast<EquipmentShopCell*>(shop->getTableView()->cellAtIndex(index));
    }

    // A node's position is in its parent's space, so the parent does the conversion; the node must
    // therefore be attached to one.
    static engine::Vec2 worldOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    void pressBuy(EquipmentShopCell* cell) {
        tap(worldOf(cell->getBuyButton()));
        advance(0.5f);
    }

    // The confirmation on top of the shop, if it is up.
    TextAlert* confirmation() const {
        // The cast gives null when the shop itself is on top, which is how a test sees that no
        // question was asked. The not-enough-coins alert is a TextAlert too and is returned as
        // well.
        return dynamic_cast<TextAlert*>(ui_testing::topModalLayer(wardrobe_)->getContentNode());
    }

    // A failed ASSERT leaves only this helper; the calling test goes on.
    void answer(bool ok) {
        TextAlert* alert = confirmation();
        ASSERT_NE(alert, nullptr);
        tap(worldOf(ok ? alert->getOkButton() : alert->getCancelButton()));
        advance(0.6f);
    }

    static int coins() { return MoneyManager::getInstance()->getCount(MoneyType::coins); }
    static int boughtQuest() {
        return DailyQuestManager::getInstance()->getValue(DailyQuestType::buyEquipment);
    }
    // Loads a separate GameData from the saved bytes, so a purchase held only in memory does not
    // show up here.
    static std::vector<int> storedOwnItems() {
        GameData stored;
        stored.loadFromData(UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameData, {}));
        return stored.getOwnItems();
    }
    // The not-enough-coins alert on top, over the still open shop.
    bool notEnoughCoinsShownOverTheShop(EquipmentShopAlert* shop) const {
        // The title is what tells this alert from the purchase question, since both are
        // TextAlerts. The shop counts as still open while it hangs two levels below the wardrobe,
        // with one node between them.
        TextAlert* alert = confirmation();
        if (!alert ||
            alert->getTitleLabel()->getString() != LanguageManager::getString("NOT_ENOUGH_COINS_TITLE"))
            return false;
        return shop->getParent() && shop->getParent()->getParent() == wardrobe_;
    }
    int events(const std::string& category, const std::string& action) const {
        int count = 0;
        // The two-argument overload hides the inherited events(), so the base name has to be
        // spelled out. The bool adds 1 for a record matching both category and action.
        for (const auto& record : HomeTest::events())
            count += record.category == category && record.action == action;
        return count;
    }

    InventoryScene* wardrobe_ = nullptr;
};

TEST_F(EquipmentShopTest, EveryTabListsTheUnlockedItemsAndTheNextLockedOne) {
    struct Case {
        int level;
        size_t rows;
        bool lastLocked;
    };
    // Levels 19 and 20 lie on either side of an unlock: one unlocked item plus the next locked one
    // makes 2 rows, then two plus one makes 3. At 600 nothing is left to unlock, so the ninth row
    // is not locked.
    const std::vector<Case> cases{{1, 2, true}, {19, 2, true}, {20, 3, true}, {50, 4, true}, {600, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EquipmentShopAlert* shop = openShop("{\"level\":" + std::to_string(c.level) + "}");
        EXPECT_EQ(shop->getSelectedBookmark(), shop->getBookmarks().front())
            << "the shop opens on the head tab";
        for (EquipmentShopBookmarkNode* bookmark : shop->getBookmarks()) {
            SCOPED_TRACE(equipmentTypeName(bookmark->getType()));
            tap(worldOf(bookmark));
            EXPECT_EQ(shop->getSelectedBookmark(), bookmark);
            const std::vector<EquipmentItem>& shown = shop->getShownItems();
            ASSERT_EQ(shown.size(), c.rows);
            EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
            for (EquipmentItem item : shown)
                EXPECT_EQ(equipmentItemEquipmentType(item), bookmark->getType());
            EXPECT_EQ(equipmentItemShopStateForItem(shown.back()) == State::LOCKED, c.lastLocked);
            EXPECT_EQ(shop->getTableView()->numberOfCells(), c.rows);
        }
        // The shop is opened once per case inside a single test, where SetUp and TearDown do not
        // run in between, so the scene is dropped here.
        director().reset();
    }
}

TEST_F(EquipmentShopTest, RowsShowWhatTheirStateAllows) {
    struct Case {
        size_t index;
        State state;
        bool info;
        bool buy;
        bool owned;
        bool price;
        uint8_t opacity;
    };
    // Level 50 with 5500 coins, owning the cap: cap, pirate hat (4000), chef hat (6000), doctor hat (locked).
    EquipmentShopAlert* shop = openShop(R"({"level":50,"coins":5500,"ownItems":[1]})");
    // With 5500 coins the price of 4000 is covered and 6000 is not. The row that is too dear keeps
    // its price and info button, loses the buy button and has its icon dimmed to 150. The locked
    // fourth row is covered by a separate cell further down.
    const std::vector<Case> cases{{0, State::OWNED, true, false, true, false, 255},
                                  {1, State::BUYABLE, true, true, false, true, 255},
                                  {2, State::NOT_ENOUGH_COINS, true, false, false, true, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EquipmentShopCell* cell = row(shop, c.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getState(), c.state);
        EXPECT_EQ(cell->getSetInfoButton()->isVisible(), c.info);
        EXPECT_EQ(cell->getBuyButton()->isVisible(), c.buy);
        EXPECT_EQ(cell->getOwnedSprite()->isVisible(), c.owned);
        EXPECT_EQ(cell->getPriceLabel()->getString().empty(), !c.price);
        EXPECT_EQ(cell->getIconSprite()->getOpacity(), c.opacity);
        EXPECT_EQ(cell->getSetLabel()->getString(), equipmentSetName(equipmentSetForItem(cell->getItem())));
    }
    EXPECT_EQ(row(shop, 1)->getPriceLabel()->getString(), "4000 " + LanguageManager::getString("COIN", 4000));

    // The locked row, and the same row reused for an item it can sell.
    EquipmentShopCell* locked = EquipmentShopCell::create();
    locked->setItem(EquipmentItem::DOCTOR_HAT);
    EXPECT_EQ(locked->getState(), State::LOCKED);
    EXPECT_FALSE(locked->getSetInfoButton()->isVisible());
    EXPECT_FALSE(locked->getBuyButton()->isVisible());
    EXPECT_EQ(locked->getTitleLabel()->getString(),
              equipmentItemShopStateName(EquipmentItem::DOCTOR_HAT, State::LOCKED));
    EXPECT_EQ(locked->getSetLabel()->getString(), "");
    locked->setItem(EquipmentItem::PIRATE_HAT);
    EXPECT_TRUE(locked->getBuyButton()->isVisible());
    EXPECT_FALSE(locked->getPriceLabel()->getString().empty());

    // The same item in the same state is not drawn again; a change of the coins redraws it.
    engine::Sprite* icon = locked->getIconSprite();
    // A redraw replaces the icon sprite, so comparing the pointers shows whether one took place.
    locked->setItem(EquipmentItem::PIRATE_HAT);
    EXPECT_EQ(locked->getIconSprite(), icon);
    // 5500 - 2000 leaves 3500, below the hat's 4000, so the state changes from BUYABLE to
    // NOT_ENOUGH_COINS although the item is the same.
    MoneyManager::getInstance()->spend(MoneyType::coins, 2000);
    locked->setItem(EquipmentItem::PIRATE_HAT);
    EXPECT_NE(locked->getIconSprite(), icon);
    EXPECT_EQ(locked->getState(), State::NOT_ENOUGH_COINS);
}

TEST_F(EquipmentShopTest, ConfirmingSpendsThePriceAdvancesTheQuestOnceAndStoresThePurchase) {
    EquipmentShopAlert* shop = openShop(R"({"level":30,"coins":10000,"ownItems":[1]})");
    tap(worldOf(shop->getBookmarks()[2]));  // body
    EquipmentShopCell* belt = row(shop, 1);
    ASSERT_EQ(belt->getItem(), EquipmentItem::PIRATE_BELT);
    pressBuy(belt);
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_NE(confirmation()->getTextLabel()->getString().find(equipmentItemName(EquipmentItem::PIRATE_BELT)),
              std::string::npos);
    EXPECT_EQ(coins(), 10000) << "nothing is spent before the answer";
    answer(true);

    EXPECT_EQ(coins(), 10000 - equipmentItemPrice(EquipmentItem::PIRATE_BELT));
    // The line above ties the sum to the price function; this one pins the price itself at 2000.
    EXPECT_EQ(coins(), 8000);
    EXPECT_EQ(boughtQuest(), 1);
    EXPECT_EQ(events("EquipmentShop", "buy"), 1);
    // 1 is the cap from the restored record and 11 is the belt just bought.
    EXPECT_EQ(storedOwnItems(), (std::vector<int>{1, 11})) << "stored at once, not when the wardrobe is left";
    // The wardrobe must be on the bought item's tab, or its first cell would not show the belt
    // once the shop is closed.
    EXPECT_EQ(wardrobe_->getSelectedBookmark()->getType(), EquipmentType::BODY);
    EXPECT_FALSE(belt->getBuyButton()->isVisible());
    // The buy button is gone at once, but the row plays its purchase animation first, so the owned
    // look is checked only after another half second.
    advance(0.5f);
    EXPECT_EQ(belt->getState(), State::OWNED);
    EXPECT_TRUE(belt->getOwnedSprite()->isVisible());
    EXPECT_EQ(shop->getMoneyNode()->getShownCount(), 8000);

    // Closing the shop shows the new item in the wardrobe's grid.
    tap(worldOf(shop->getCancelButton()));
    advance(1);
    EXPECT_EQ(wardrobe_->getInventoryCell(0, 0)->getItem(), EquipmentItem::PIRATE_BELT);
}

TEST_F(EquipmentShopTest, CancellingTheConfirmationChangesNothing) {
    EquipmentShopAlert* shop = openShop(R"({"level":30,"coins":10000})");
    EquipmentShopCell* hat = row(shop, 1);
    pressBuy(hat);
    answer(false);
    advance(1);
    EXPECT_EQ(coins(), 10000);
    EXPECT_EQ(boughtQuest(), 0);
    EXPECT_FALSE(EquipmentManager::getInstance()->isOwned(EquipmentItem::PIRATE_HAT));
    EXPECT_EQ(hat->getState(), State::BUYABLE);
    EXPECT_TRUE(hat->getBuyButton()->isVisible());
    EXPECT_EQ(events("EquipmentShop", "buy"), 0);
}

TEST_F(EquipmentShopTest, ASpendThatFailsCreditsNothingAndSaysSo) {
    EquipmentShopAlert* shop = openShop(R"({"level":30,"coins":4000})");
    // The hat does not belong to this tab, so a failed purchase that still switched the wardrobe
    // to the item's tab would be noticed.
    wardrobe_->selectBookmark(EquipmentType::FACE);
    EquipmentShopCell* hat = row(shop, 1);
    pressBuy(hat);
    // The coins fall while the confirmation is up.
    MoneyManager::getInstance()->spend(MoneyType::coins, 1);
    // The hat costs 4000 and was affordable when the question came up. With 3999 left, the spend
    // is refused only now, after the player has agreed.
    answer(true);
    advance(1);
    EXPECT_EQ(coins(), 3999);
    EXPECT_EQ(boughtQuest(), 0);
    EXPECT_EQ(events("EquipmentShop", "buy"), 0);
    EXPECT_EQ(events("ImpossibleError", "notEnoughCoins"), 1);
    EXPECT_TRUE(notEnoughCoinsShownOverTheShop(shop));
    EXPECT_EQ(hat->getState(), State::NOT_ENOUGH_COINS) << "the row is not turned owned, and sells no more";
    EXPECT_FALSE(hat->getBuyButton()->isVisible());
    EXPECT_EQ(wardrobe_->getSelectedBookmark()->getType(), EquipmentType::FACE)
        << "the wardrobe keeps its tab";
    EXPECT_TRUE(storedOwnItems().empty());
    // The alert on top is now the not-enough-coins one; its OK button closes it and uncovers the
    // shop.
    answer(true);
    EXPECT_EQ(ui_testing::topModalLayer(wardrobe_)->getContentNode(), shop) << "the shop stays open";
}

TEST_F(EquipmentShopTest, AStaleBuyButtonSaysThereAreTooFewCoins) {
    EquipmentShopAlert* shop = openShop(R"({"level":30,"coins":4000})");
    EquipmentShopCell* hat = row(shop, 1);
    ASSERT_TRUE(hat->getBuyButton()->isVisible());
    // Spent elsewhere while the row was drawn.
    MoneyManager::getInstance()->spend(MoneyType::coins, 1);
    // A spend made elsewhere does not redraw the row, so the button is still there to press. The
    // press has to compare the coins again, 3999 against 4000, and bring the row up to date.
    pressBuy(hat);
    EXPECT_TRUE(notEnoughCoinsShownOverTheShop(shop)) << "no confirmation, the not-enough-coins alert";
    EXPECT_EQ(events("ImpossibleError", "notEnoughCoins"), 1);
    EXPECT_EQ(hat->getState(), State::NOT_ENOUGH_COINS);
    EXPECT_FALSE(hat->getBuyButton()->isVisible());
    EXPECT_EQ(coins(), 3999);
    answer(true);
    EXPECT_EQ(ui_testing::topModalLayer(wardrobe_)->getContentNode(), shop);
}

TEST_F(EquipmentShopTest, APurchaseRedrawsEveryRowForTheCoinsLeft) {
    // Cap 1000, pirate hat 4000: both affordable with 4500 coins, the hat no longer after the cap.
    EquipmentShopAlert* shop = openShop(R"({"level":30,"coins":4500})");
    EquipmentShopCell* cap = row(shop, 0);
    EquipmentShopCell* hat = row(shop, 1);
    ASSERT_EQ(hat->getState(), State::BUYABLE);
    pressBuy(cap);
    answer(true);
    EXPECT_EQ(coins(), 3500);
    // This is the cell fetched before the sale, so the row has to change in place without being
    // pressed: 4500 - 1000 = 3500 is less than 4000.
    EXPECT_EQ(hat->getState(), State::NOT_ENOUGH_COINS);
    EXPECT_FALSE(hat->getBuyButton()->isVisible());
    EXPECT_EQ(hat->getIconSprite()->getOpacity(), 150);
    EXPECT_FALSE(cap->getBuyButton()->isVisible()) << "the bought row shows its own animation";
    advance(0.5f);
    EXPECT_EQ(cap->getState(), State::OWNED);
    // Becoming too dear through another purchase is ordinary; the event belongs to attempts to buy
    // without enough coins.
    EXPECT_EQ(events("ImpossibleError", "notEnoughCoins"), 0);
}

TEST_F(EquipmentShopTest, ASetTipOpensOnTheFarSideOfTheButtonFromTheNearerEdge) {
    EquipmentShopAlert* shop = openShop(R"({"level":600,"coins":0})");
    struct Case {
        size_t index;
        bool above;
    };
    for (const Case& c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.index);
        EquipmentShopCell* cell = row(shop, c.index);
        ASSERT_NE(cell, nullptr);
        const engine::Vec2 button = worldOf(cell->getSetInfoButton());
        // Confirms the premise before the tap: row 0 has its button in the upper half, at 240 or
        // higher, and row 2 in the lower half. The tip is then expected below the first and above
        // the second.
        EXPECT_EQ(button.y < 240, c.above);
        tap(button);
        advance(0.5f);
        TipHolderNode* holder = nullptr;
        // The tip holder is a direct child of the wardrobe, not of the shop, so only that level is
        // searched.
        for (engine::Node* child : wardrobe_->getChildren()) {
            if (auto* found = dynamic_cast<TipHolderNode*>(child))
                holder = found;
        }
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->getTip()->getPositionY() > button.y, c.above);
        // Closed and given time to go, so that the next case does not find this holder instead of
        // its own.
        holder->closeTip();
        advance(0.5f);
    }
}

}  // namespace

// Level 600 gives nine rows to scroll through, and a million coins lets the rows offer their buy
// buttons. The test finds a button cut by the list's lower edge, then taps just outside and just
// inside that edge at the same x.
TEST_F(EquipmentShopTest, ATapOnTheClippedAwayPartOfABuyButtonBelowTheShopAsksNothing) {
    EquipmentShopAlert* shop = openShop(R"({"level":600,"coins":1000000})");
    engine::TableView* table = shop->getTableView();
    // Transforms the node's own rectangle to world space, so the scale and offset of its ancestors
    // are included and the boxes can be compared with each other and with tap points.
    const auto worldBox = [](engine::Node* node) {
        return node->getNodeToWorldTransform().applyToRect(
            engine::Rect(engine::Vec2(), node->getContentSize()));
    };
    const engine::Rect view = worldBox(table);
    // Scroll until a row's buy button straddles the list's bottom edge, part of it cut away.
    BaseButton* cut = nullptr;
    // Moves one unit at a time through the scroll range and stops at the first offset that gives a
    // cut button. The table stays at that offset for the taps below.
    for (float y = table->minContainerOffset().y; y <= table->maxContainerOffset().y && !cut; ++y) {
        table->setContentOffset({0, y});
        for (size_t index : table->visibleIndices()) {
            BaseButton* buy = row(shop, index)->getBuyButton();
            const engine::Rect drawn = worldBox(buy);
            // The margin of 2 matches the taps: the button must reach past both view.minY() - 2
            // and view.minY() + 2, so either point lies on it. Only the clipping can then make the
            // first tap miss.
            if (buy->isVisible() && drawn.minY() < view.minY() - 2 && drawn.maxY() > view.minY() + 2)
                cut = buy;
        }
    }
    ASSERT_NE(cut, nullptr);
    const float x = worldBox(cut).midX();

    tap({x, view.minY() - 2});
    advance(0.5f);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(coins(), 1000000);

    // The part of the same button inside the list still asks.
    tap({x, view.minY() + 2});
    advance(0.5f);
    EXPECT_NE(confirmation(), nullptr);
}
