/*
 * Measures what the wardrobe and its shop show on screen by drawing the scene with and without one
 * node and comparing the two frames. A test restores a player's record, opens the wardrobe or the
 * shop over it, keeps a picture, and then takes footprints of single nodes. Gaps, overlaps and
 * contrast are judged from those drawn pixels, so empty borders of a sprite or label do not count.
 * The fixture holds the open wardrobe, which the shop helper and the tests share. Each footprint
 * needs the scene settled and the node visible beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/MoneyManager.h"
#include "game/app/TextAlert.h"
#include "game/home/BookmarkNode.h"
#include "game/home/CharacterNode.h"
#include "game/home/EquipmentShopAlert.h"
#include "game/home/EquipmentShopCell.h"
#include "game/home/InventoryCellNode.h"
#include "game/home/InventoryScene.h"
#include "game/progress/EquipmentSet.h"
#include "game/words/LanguageManager.h"
#include "tests/game/home/HomeTest.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/ui/TopModalLayer.h"

namespace {

// The pixels a node draws on the frame: those that change when it is hidden, with their box in design points.
struct Footprint {
    // One flag for each pixel of the whole frame, row by row from the top. All footprints thus
    // share one indexing, and two of them can be compared flag by flag.
    std::vector<bool> pixels;
    // The size of the frame in pixels, not of the node.
    int width = 0, height = 0;
    int count = 0;
    // Each edge is the lower left corner of an outermost drawn pixel, so the ink itself reaches
    // half a point beyond right and top. With count at 0 the four stay 0 and mean nothing.
    float left = 0, right = 0, bottom = 0, top = 0;
    engine::Color4B brightest;

    // Counts the pixels both nodes draw. Both footprints must come from frames of the same size,
    // since the other's flags are read at this one's indexes.
    int sharedWith(const Footprint& other) const {
        int shared = 0;
        for (size_t i = 0; i < pixels.size(); ++i)
            shared += pixels[i] && other.pixels[i];
        return shared;
    }
    // Whether the node draws the pixel at a design point (y up); nothing outside the frame.
    bool covers(engine::Vec2 point) const {
        // Two pixels make a design point, and rows run down while y runs up. In a frame 960 pixels
        // high, the point (10, 0) is column 20 of row 959, and y = 479.5 is row 0.
        const int column = static_cast<int>(point.x * 2);
        const int row = height - 1 - static_cast<int>(point.y * 2);
        if (column < 0 || column >= width || row < 0 || row >= height)
            return false;
        return pixels[static_cast<size_t>(row) * width + column];
    }
};

// Relative luminance and the contrast ratio of two colours, as used for the legibility of text.
double luminance(engine::Color4B colour) {
    // Undoes the display curve of a channel, because the weights below apply to linear light. They
    // add up to 1, so white gives 1 and black 0.
    const auto linear = [](uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}
// The order of the colours does not matter. Equal colours give 1 and black against white gives
// 1.05 / 0.05 = 21; the added 0.05 also keeps black from dividing by zero.
double contrast(engine::Color4B a, engine::Color4B b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The wardrobe and its shop drawn by the real renderer, in English and in Russian (longer texts, drawn from
// the fallback font), kept as pictures named after the language.
class WardrobePicturesTest : public game_testing::LanguagePicturesTest<home_testing::HomeTest> {
  protected:
    // The tests here call this for the kept picture alone; measurements draw frames of their own.
    engine::Image capture(const std::string& name) {
        step(0);
        return game_testing::keepFrame(*gl_, QM_SCREENSHOT_DEFAULT_DIR,
                                       name + "_" + languageCode(GetParam()) + ".png");
    }

    // The node must be visible on entry: a hidden one would give an empty footprint and be left
    // shown. Whatever else changed between the two frames would be counted as the node's, so
    // animations have to be over. Parts covered by an opaque node in front do not change and are
    // not counted.
    Footprint footprintOf(engine::Node* node) {
        const engine::Image with = drawnFrame();
        node->setVisible(false);
        const engine::Image without = drawnFrame();
        node->setVisible(true);
        Footprint drawn;
        drawn.pixels = game_testing::changedPixels(with, without);
        drawn.width = with.width;
        drawn.height = with.height;
        for (int row = 0; row < with.height; ++row) {
            for (int column = 0; column < with.width; ++column) {
                const size_t at = static_cast<size_t>(row) * with.width + column;
                if (!drawn.pixels[at])
                    continue;
                const engine::Color4B shown = game_testing::framePixel(with, at);
                const float x = column / 2.0f;
                const float y = (with.height - 1 - row) / 2.0f;
                // The first drawn pixel seeds the box and the colour. Starting from the zero
                // defaults instead would hold left and bottom at 0 for every node.
                if (drawn.count++ == 0) {
                    drawn.left = drawn.right = x;
                    drawn.bottom = drawn.top = y;
                    drawn.brightest = shown;
                }
                drawn.left = std::min(drawn.left, x);
                drawn.right = std::max(drawn.right, x);
                drawn.bottom = std::min(drawn.bottom, y);
                drawn.top = std::max(drawn.top, y);
                // Compares the colour as it ends up on the frame, after blending, not the node's
                // own tint.
                if (luminance(shown) > luminance(drawn.brightest))
                    drawn.brightest = shown;
            }
        }
        return drawn;
    }

    // How well a label's letters stand out: its brightest drawn colour against the frame just left of it.
    double legibility(engine::Label* label) {
        const Footprint letters = footprintOf(label);
        EXPECT_GT(letters.count, 0);
        // footprintOf has shown the label again, so the sample is taken 2 points outside its box,
        // at half its height. Letters from x 40 and between y 100 and 108 are compared with the
        // point (38, 104). Taking the brightest colour suits light letters; a dark shadow in the
        // footprint does not lower the result.
        const engine::Color4B beside =
            game_testing::designPixel(drawnFrame(), letters.left - 2, (letters.bottom + letters.top) / 2);
        return contrast(letters.brightest, beside);
    }

    // Null when the top layer holds something other than the shop, which the tests assert before
    // using it. It also leaves the wardrobe in wardrobe_ for later steps.
    EquipmentShopAlert* openShop(const std::string& record) {
        restore(record);
        wardrobe_ = openWardrobe();
        wardrobe_->showShopAlert();
        advance(1);
        return dynamic_cast<EquipmentShopAlert*>(ui_testing::topModalLayer(wardrobe_)->getContentNode());
    }
    // Null when the table gives no shop cell for the index.
    static EquipmentShopCell* row(EquipmentShopAlert* shop, size_t index) {
        return dynamic_cast<EquipmentShopCell*>(shop->getTableView()->cellAtIndex(index));
    }

    // A row for sale, top to bottom: title, set, picture, price and the Buy button, each clear of the next,
    // the button inside the card.
    void expectRowLaidOut(EquipmentShopCell* cell) {
        SCOPED_TRACE(equipmentItemName(cell->getItem()));
        // A failed assertion leaves only this helper; the calling test goes on with its next row.
        ASSERT_EQ(cell->getState(), EquipmentItemShopState::BUYABLE);
        const Footprint buy = footprintOf(cell->getBuyButton());
        const Footprint price = footprintOf(cell->getPriceLabel());
        const Footprint icon = footprintOf(cell->getIconSprite());
        const Footprint set = footprintOf(cell->getSetLabel());
        const Footprint title = footprintOf(cell->getTitleLabel());
        const Footprint card = footprintOf(cell->getBackgroundSprite());
        EXPECT_GE(buy.bottom, card.bottom) << "the Buy button stays on its card";
        // Edges are pixel corners half a point apart, so rows that touch differ by 0.5. A
        // difference of 1 means one empty pixel row between the two nodes, and 2 means three.
        EXPECT_GE(price.bottom - buy.top, 2) << "the price stands clear of the button";
        EXPECT_GE(icon.bottom - price.top, 1) << "the price stands clear of the picture";
        EXPECT_GE(set.bottom - icon.top, 1) << "the picture stands clear of the set";
        EXPECT_GE(title.bottom - set.top, 1) << "the set stands clear of the title";
    }

    // Null until openShop or the test itself opens the wardrobe.
    InventoryScene* wardrobe_ = nullptr;
};

TEST_P(WardrobePicturesTest, ABeginnersShopRowKeepsItsButtonAndPriceApartOnTheCard) {
    EquipmentShopAlert* shop = openShop(R"({"level":1,"coins":100000})");
    ASSERT_NE(shop, nullptr);
    capture("shop_level_1");
    expectRowLaidOut(row(shop, 0));
}

TEST_P(WardrobePicturesTest, EveryRowOfAFullShopKeepsItsButtonAndPriceApartOnTheCard) {
    EquipmentShopAlert* shop = openShop(R"({"level":600,"coins":100000})");
    ASSERT_NE(shop, nullptr);
    // The head tab, and the right hand's tall pictures.
    for (size_t tab : {0u, 3u}) {
        SCOPED_TRACE(tab);
        EquipmentShopBookmarkNode* bookmark = shop->getBookmarks()[tab];
        // The bookmark's position is relative to its parent, so the parent turns it into the world
        // point to touch.
        shop->touchHandled(bookmark->getParent()->convertToWorldSpace(bookmark->getPosition()));
        advance(0.5f);
        capture("shop_level_600_tab_" + std::to_string(tab));
        expectRowLaidOut(row(shop, 0));
        expectRowLaidOut(row(shop, 1));

        // The last row, scrolled up against the shop's bottom edge, shows all of its button.
        const int wholeButton = footprintOf(row(shop, 0)->getBuyButton()).count;
        engine::TableView* table = shop->getTableView();
        table->setContentOffset(table->maxContainerOffset());
        advance(0.5f);
        capture("shop_level_600_tab_" + std::to_string(tab) + "_end");
        EquipmentShopCell* last = row(shop, shop->getShownItems().size() - 1);
        // The helper below reads the cell at once, so a null one has to stop the test here.
        ASSERT_NE(last, nullptr);
        expectRowLaidOut(last);
        // wholeButton was counted on the first row before scrolling. A button cut off by the
        // shop's edge would draw fewer pixels; for 1000 whole ones, 950 are enough.
        EXPECT_GE(footprintOf(last->getBuyButton()).count, wholeButton * 95 / 100);
    }
}

TEST_P(WardrobePicturesTest, TheSetOnAnOwnedCardReadsLikeItsTitle) {
    EquipmentShopAlert* shop = openShop(R"({"level":30,"coins":100000,"ownItems":[1]})");
    ASSERT_NE(shop, nullptr);
    capture("shop_owned_row");
    EquipmentShopCell* owned = row(shop, 0);
    ASSERT_EQ(owned->getState(), EquipmentItemShopState::OWNED);
    // With a contrast of 10 for the title, the set needs at least 9.
    EXPECT_GE(legibility(owned->getSetLabel()), legibility(owned->getTitleLabel()) * 0.9);
}

TEST_P(WardrobePicturesTest, AStaleBuyButtonBringsTheNotEnoughCoinsAlertOverTheShop) {
    EquipmentShopAlert* shop = openShop(R"({"level":30,"coins":4000})");
    ASSERT_NE(shop, nullptr);
    // The coin goes after the shop has been laid out for 4000, so the tap below meets a balance of
    // 3999.
    MoneyManager::getInstance()->spend(MoneyType::coins, 1);
    EquipmentShopCell* hat = row(shop, 1);
    tap(hat->getBuyButton()->getParent()->convertToWorldSpace(hat->getBuyButton()->getPosition()));
    advance(0.6f);
    capture("shop_not_enough_coins");
    auto* alert = dynamic_cast<TextAlert*>(ui_testing::topModalLayer(wardrobe_)->getContentNode());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTitleLabel()->getString(), LanguageManager::getString("NOT_ENOUGH_COINS_TITLE"));
    // The text check above would pass even for an alert hidden under the shop. Hiding a covered
    // title would change hardly a pixel, so the count shows that it is really in front.
    EXPECT_GT(footprintOf(alert->getTitleLabel()).count, 100) << "drawn above the shop";
}

TEST_P(WardrobePicturesTest, TheWardrobesGridBackButtonAndSlotsStandApart) {
    restore(R"({"level":30,"coins":4000,"ownItems":[7,8,9,10,11,12,1,13],"equippedItems":[7,9,11]})");
    wardrobe_ = openWardrobe();
    capture("wardrobe_grid");
    const Footprint back = footprintOf(wardrobe_->getBackButton());
    EXPECT_EQ(back.sharedWith(footprintOf(wardrobe_->getInventoryCell(INVENTORY::ROW_COUNT - 1, 0))), 0)
        << "the back button leaves the bottom-left cell clear";
    const Footprint character = footprintOf(wardrobe_->getCharacter());
    for (InventoryBookmarkNode* tab : wardrobe_->getBookmarks())
        EXPECT_EQ(character.sharedWith(footprintOf(tab)), 0) << equipmentTypeName(tab->getType());

    // An empty slot's name reads as well as a worn item's.
    const auto slotOf = [this](EquipmentType type) {
        for (EquippedCellNode* cell : wardrobe_->getEquippedCells()) {
            if (cell->getType() == type)
                return cell;
        }
        // The cast gives both returns the same type; a bare nullptr would keep the lambda's return
        // type from being deduced.
        return static_cast<EquippedCellNode*>(nullptr);
    };
    // Confirms that the item numbers in the record dressed the slots as the comparison below
    // expects.
    ASSERT_EQ(slotOf(EquipmentType::HEAD)->getItem(), EquipmentItem::PIRATE_HAT);
    ASSERT_EQ(slotOf(EquipmentType::FACE)->getItem(), EquipmentItem::none);
    // Slots against the sky, in the same column as a worn one.
    ASSERT_EQ(slotOf(EquipmentType::RIGHT_HAND)->getItem(), EquipmentItem::PIRATE_HOOK);
    // The weaker of the two worn names sets the measure: contrasts of 8 and 6 give 6, so an empty
    // slot's name needs 5.4.
    const double worn = std::min(legibility(slotOf(EquipmentType::HEAD)->getNameLabel()),
                                 legibility(slotOf(EquipmentType::RIGHT_HAND)->getNameLabel()));
    for (EquipmentType empty : {EquipmentType::FACE, EquipmentType::LEFT_HAND}) {
        SCOPED_TRACE(equipmentTypeName(empty));
        EXPECT_GE(legibility(slotOf(empty)->getNameLabel()), worn * 0.9);
    }
}

TEST_P(WardrobePicturesTest, AWholeSetsGlowIsRaysRoundTheCharacter) {
    restore(R"({"level":30,"ownItems":[7,8,9,10,11,12],"equippedItems":[7,8,9,10,11,12]})");
    wardrobe_ = openWardrobe();
    capture("wardrobe_set_glow");
    engine::Sprite* glowSprite = wardrobe_->getSetGlow();
    ASSERT_TRUE(glowSprite->isVisible());
    // Behind the character, the glow shows as much on its left as on its right...
    const Footprint glow = footprintOf(glowSprite);
    // The character's x is taken as its left edge, hence the half width.
    const float middle = wardrobe_->getCharacter()->getPositionX() + CharacterNode::WIDTH / 2;
    EXPECT_NEAR((glow.left + glow.right) / 2, middle, 3);
    // ...and stands out on both sides of the character, not only behind its neck.
    glowSprite->setVisible(false);
    // The glow is off in both frames here, so only the character's own outline is measured. It
    // must be shown again before its next footprint.
    const Footprint dressed = footprintOf(wardrobe_->getCharacter());
    glowSprite->setVisible(true);
    EXPECT_LT(glow.left, dressed.left - 10);
    EXPECT_GT(glow.right, dressed.right + 10);

    // Drawn alone, it is rays with gaps between them on every circle round its centre: no disc, ring or haze
    // that would show as a solid patch between the head, the body and the arms.
    wardrobe_->getCharacter()->setVisible(false);
    // With the character hidden, the rays it normally covers are counted too.
    const Footprint alone = footprintOf(glowSprite);
    wardrobe_->getCharacter()->setVisible(true);
    const engine::Vec2 centre = glowSprite->getParent()->convertToWorldSpace(glowSprite->getPosition());
    constexpr int kSamples = 360;
    // Circles of 6, 12, 18 points and so on, out to the glow's right edge as measured behind the
    // character.
    for (float radius = 6; radius < glow.right - centre.x; radius += 6) {
        int lit = 0;
        for (int i = 0; i < kSamples; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSamples;
            // Adds 1 for a lit sample, one for each degree of the circle. Samples that fall
            // outside the frame count as unlit.
            lit += alone.covers(centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
        // At most 240 of the 360 samples may be lit; a solid disc or ring would light them all.
        EXPECT_LE(lit, kSamples * 2 / 3) << "lit all round at " << radius << " points from the centre";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WardrobePicturesTest, testing::Values(Language::en, Language::ru),
                         game_testing::languageCaseName);

// The slots' names, in every interface language.
using WardrobeSlotNamesPicturesTest = WardrobePicturesTest;

TEST_P(WardrobeSlotNamesPicturesTest, EveryWornNameKeepsOffTheEdgesAndClearOfItsNeighbours) {
    restore(R"({"level":30})");
    wardrobe_ = openWardrobe();
    const float screenWidth = engine::Director::getInstance()->getVisibleSize().width;
    // The empty slots' names first, then each set's.
    std::vector<EquipmentSet> sets = equipmentSetAllValues();
    sets.insert(sets.begin(), EquipmentSet::none);
    for (EquipmentSet set : sets) {
        SCOPED_TRACE(equipmentSetName(set));
        for (EquippedCellNode* slot : wardrobe_->getEquippedCells()) {
            // Emptied first, because a set may have no item for this slot and the previous set's
            // item would otherwise stay.
            slot->setItem(EquipmentItem::none);
            for (EquipmentItem item : equipmentSetItems(set)) {
                if (equipmentItemEquipmentType(item) == slot->getType())
                    slot->setItem(item);
            }
        }
        // The other sets are measured too, but no picture of them is kept.
        if (set == EquipmentSet::PIRATE || set == EquipmentSet::BEGINNER)
            capture("wardrobe_slot_names_" + std::to_string(static_cast<int>(set)));
        const Footprint character = footprintOf(wardrobe_->getCharacter());
        const std::vector<EquippedCellNode*>& cells = wardrobe_->getEquippedCells();
        // Kept in the order of cells, so that equal indexes mean a name and its own slot, the one
        // background it may overlap.
        std::vector<Footprint> slots;
        for (EquippedCellNode* slot : cells)
            slots.push_back(footprintOf(slot->getBackgroundSprite()));
        for (size_t i = 0; i < cells.size(); ++i) {
            EquippedCellNode* slot = cells[i];
            SCOPED_TRACE(slot->getNameLabel()->getString());
            const Footprint name = footprintOf(slot->getNameLabel());
            // A name that draws nothing would share no pixels with anything and pass the overlap
            // checks below.
            ASSERT_GT(name.count, 0);
            EXPECT_GE(name.left, POS::BORDER_OFFSET) << "from the left edge";
            // right is the left side of the last drawn pixel; the half point adds that pixel's
            // width.
            EXPECT_LE(name.right + 0.5f, screenWidth - POS::BORDER_OFFSET) << "from the right edge";
            EXPECT_EQ(name.sharedWith(character), 0) << "on the character";
            for (size_t other = 0; other < slots.size(); ++other) {
                if (other != i) {
                    EXPECT_EQ(name.sharedWith(slots[other]), 0) << "on another slot";
                }
            }
        }
    }
}

// The alias gives the same fixture a second suite name, so this test runs in all the app's
// languages while the tests above keep to English and Russian.
INSTANTIATE_TEST_SUITE_P(Languages, WardrobeSlotNamesPicturesTest,
                         testing::ValuesIn(languageAllValues(LanguagePart::app)),
                         game_testing::languageCaseName);

}  // namespace
