/*
 * Draws the character, the wardrobe and the shop through the GL renderer, keeps a picture of each
 * state and probes a few points of most of them. A test first builds its state, from a scene of
 * its own or from saved progress restored as JSON, then lets time run with advance and calls
 * capture. The pixel checks read the frame that capture returned, so later taps and animations
 * don't change what they see.
 */
#include <gtest/gtest.h>

#include "engine/scene/LayerColor.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/home/CharacterNode.h"
#include "game/home/EquipmentShopAlert.h"
#include "game/home/EquipmentShopCell.h"
#include "game/home/InventoryCellNode.h"
#include "game/home/InventoryScene.h"
#include "tests/game/home/HomeTest.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/support/PlainScene.h"
#include "tests/game/ui/TopModalLayer.h"

namespace {

using HomePicturesTest = game_testing::LevelPicturesTest<home_testing::HomeTest>;

// A step of zero seconds draws the state that the last advance reached without moving an animation
// on, so the picture agrees with what the test then asks of the nodes.
engine::Image capture(engine::GlRenderer& gl, const std::string& name) {
    engine::Director::getInstance()->step(0);
    return game_testing::keepFrame(gl, QM_SCREENSHOT_DEFAULT_DIR, name);
}

TEST_F(HomePicturesTest, TheCharacterLaughingAndSpeaking) {
    game_testing::PlainScene* scene = game_testing::PlainScene::create();
    scene->setContentSize({320, 480});
    scene->addChild(engine::LayerGradient::create(COLOR::BACKGROUND_TOP, COLOR::BACKGROUND_BOTTOM), -200);
    director().runWithScene(scene);
    CharacterNode* character = CharacterNode::create();
    character->setTouchActionType(CharacterTouchActionType::LAUGH);
    // The character leaves 40% of the spare width on its left and 30% of the spare height below
    // it.
    character->setPosition((320 - CharacterNode::WIDTH) * 0.4f, (480 - CharacterNode::HEIGHT) * 0.3f);
    scene->addChild(character, 1000);
    advance(0.5f);
    character->showTouchAnimation();
    advance(0.25f);
    capture(*gl_, "character_laugh.png");

    advance(1);
    character->say({"HOME_CHARACTER_IDLE_SAY2", "Hello! Tap me to train, and visit the wardrobe."});
    advance(1.2f);
    const engine::Image frame = capture(*gl_, "character_speech.png");
    EXPECT_TRUE(character->getSayNode()->isVisible());
    // The bubble's position is given in the character's own space, while the frame is probed in
    // screen points.
    const engine::Vec2 bubble = character->convertToWorldSpace(character->getSayNode()->getPosition());
    const engine::Color4B inside = game_testing::designPixel(frame, bubble.x - 20, bubble.y + 20);
    // Three channels of 255 add up to 765 at most, so 600 asks for an average of 200 in each.
    EXPECT_GT(inside.r + inside.g + inside.b, 600) << "the bubble is light where the text is not";
}

TEST_F(HomePicturesTest, TheWardrobeWithAWholeSetAndAnItemTip) {
    restore(
        R"({"level":30,"coins":4000,"ownItems":[7,8,9,10,11,12,1,13,19,25],"equippedItems":[7,8,9,10,11,12]})");
    InventoryScene* wardrobe = openWardrobe();
    const engine::Image whole = capture(*gl_, "wardrobe_set.png");
    // The slots' green fill and the glow behind the character.
    for (EquippedCellNode* slot : wardrobe->getEquippedCells()) {
        const engine::Vec2 corner = slot->getPosition() + engine::Vec2(-14, -14);
        const engine::Color4B fill = game_testing::designPixel(whole, corner.x, corner.y);
        EXPECT_GT(fill.g, fill.r) << equipmentTypeName(slot->getType());
        EXPECT_GT(fill.g, fill.b) << equipmentTypeName(slot->getType());
    }
    // The item is checked before the tap, since the tip in the second picture belongs to whatever
    // stands in this cell.
    InventoryCellNode* cell = wardrobe->getInventoryCell(0, 3);
    ASSERT_EQ(cell->getItem(), EquipmentItem::DOCTOR_HAT);
    tap(cell->getParent()->convertToWorldSpace(cell->getPosition()));
    advance(0.5f);
    capture(*gl_, "wardrobe_set_and_tip.png");
    EXPECT_TRUE(wardrobe->getSetGlow()->isVisible());
}

TEST_F(HomePicturesTest, TheShopWithOwnedBuyableAndLockedRowsAndASetTip) {
    restore(R"({"level":30,"coins":4500,"ownItems":[1],"equippedItems":[1]})");
    InventoryScene* wardrobe = openWardrobe();
    wardrobe->showShopAlert();
    advance(1);
    auto* shop = dynamic_cast<EquipmentShopAlert*>(ui_testing::topModalLayer(wardrobe)->getContentNode());
    ASSERT_NE(shop, nullptr);
    const engine::Image rows = capture(*gl_, "shop_rows.png");
    // Item 1 is owned; level 30 and 4500 coins have to leave the second row within reach and the
    // third one locked.
    const std::vector<EquipmentItemShopState> states{
        EquipmentItemShopState::OWNED, EquipmentItemShopState::BUYABLE, EquipmentItemShopState::LOCKED};
    for (size_t i = 0; i < states.size(); ++i) {
        auto* row = dynamic_cast<EquipmentShopCell*>(shop->getTableView()->cellAtIndex(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getState(), states[i]);
        // Left of the picture, inside the card: green for the owned row, blue for the others.
        const engine::Vec2 card = row->convertToWorldSpace({row->getContentSize().width / 2 - 55, 80});
        const engine::Color4B colour = game_testing::designPixel(rows, card.x, card.y);
        if (i == 0)
            EXPECT_GT(colour.g, colour.b);
        else
            EXPECT_GT(colour.b, colour.g);
    }

    // Row 0 passed the same cast in the loop above, so this one can't give null.
    auto* owned = dynamic_cast<EquipmentShopCell*>(shop->getTableView()->cellAtIndex(0));
    tap(owned->getSetInfoButton()->getParent()->convertToWorldSpace(
        owned->getSetInfoButton()->getPosition()));
    advance(0.5f);
    capture(*gl_, "shop_set_tip.png");
}

}  // namespace
