/*
 * Checks how CharacterNode is put together: where its parts stand and in what depth, which sprites
 * the worn items add to them, and which touches reach its callback. Items worn through the
 * EquipmentManager are drawn when a character enters the scene, so tests dress first and enter
 * afterwards. Calls made on the character itself change its sprites but not the manager's worn
 * list, and a refresh goes back to that list. Checks mostly follow directly on a call, with no
 * time passed in between.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "game/app/TextureName.h"
#include "game/app/UserInfoManager.h"
#include "game/home/CharacterNode.h"
#include "game/home/CharacterPartLayout.h"
#include "game/progress/EquipmentManager.h"
#include "tests/game/ui/UiTest.h"

namespace {

using engine::Vec2;

class CharacterNodeTest : public ui_testing::UiTest {
  protected:
    // Both managers are singletons that outlive a test. Without the resets here and in TearDown,
    // an item worn in one test would be drawn on the next test's character.
    void SetUp() override {
        UiTest::SetUp();
        UserInfoManager::resetInstance();
        EquipmentManager::resetInstance();
        scene_ = runScene();
    }

    void TearDown() override {
        EquipmentManager::resetInstance();
        UserInfoManager::resetInstance();
        UiTest::TearDown();
    }

    // Makes the item owned before equipping it. This reaches only the manager, so the tests call
    // it before enterCharacter.
    static void wear(EquipmentItem item) {
        EquipmentManager::getInstance()->addOwnItem(item);
        EquipmentManager::getInstance()->equip(item);
    }

    // Takes no step after addChild, so callers see the character as entering the stage left it,
    // before a frame has run.
    CharacterNode* enterCharacter() {
        CharacterNode* character = CharacterNode::create();
        character->setPosition(50, 100);
        scene_->addChild(character, 1000);
        return character;
    }

    static bool visible(CharacterNode* character, CharacterPart part) {
        return character->getSprite(part)->isVisible();
    }

    // Set in SetUp from runScene(); the fixture only borrows it and does not release it.
    engine::Scene* scene_ = nullptr;
};

TEST_F(CharacterNodeTest, PartsStandInTheirLayoutOnceOnStage) {
    // The expected layout of one part. With inHead set, the parent is the head sprite, so position
    // is a fraction of the head's size and not of the character's.
    struct Row {
        CharacterPart part;
        const char* texture;
        bool inHead;
        Vec2 anchor;
        Vec2 position;  // a fraction of the parent's size
        int z;
        bool visible;
        float scale;
    };
    // The smallest normal positive float. At this scale the smile has practically no size although
    // its visible flag stays true, so it is hidden by scale, while the talking mouth is hidden by
    // its flag.
    const float squashed = std::numeric_limits<float>::min();
    using enum CharacterPart;
    // With a character of 150 by 208, the head at (0.5, 0.63) stands at (75, 131.04). Depth
    // decides what covers what: the left hand at -10 lies behind the body at 0, and the right hand
    // at 60 lies in front of both the body and the head at 50.
    const std::vector<Row> rows{
        {HEAD, "character_head_empty.png", false, {0.5f, 0.5f}, {0.5f, 0.63f}, 50, true, 1},
        {HEAD_DRESSED, "character_head_dressed.png", true, {0.5f, 0.5f}, {0.5f, 0.5f}, -10, true, 1},
        {HEAD_BOLD, "character_head_bold.png", true, {0.5f, 0.5f}, {0.5f, 0.5f}, -10, true, 1},
        {EYE_LEFT, "character_eye_left.png", true, {0.5f, 0.5f}, {0.81f, 0.36f}, 0, true, 1},
        {EYE_RIGHT, "character_eye_right.png", true, {0.5f, 0.5f}, {0.57f, 0.36f}, 0, true, 1},
        {SMILE, "character_smile.png", true, {0.5f, 0.5f}, {0.64f, 0.17f}, 0, true, squashed},
        {TALKING_MOUTH, "character_talking_mouth.png", true, {0.5f, 0.5f}, {0.60f, 0.19f}, 0, false, 1},
        {BODY, "character_body.png", false, {0.5f, 0.5f}, {0.59f, 0.22f}, 0, true, 1},
        {HAND_LEFT, "character_hand_left.png", false, {0.3f, 0.8f}, {0.68f, 0.29f}, -10, true, 1},
        {HAND_RIGHT, "character_hand_right.png", false, {0.7f, 0.8f}, {0.45f, 0.29f}, 60, true, 1},
        {LEG_LEFT, "character_leg_left.png", false, {0.5f, 0.8f}, {0.67f, 0.10f}, -20, true, 1},
        {LEG_RIGHT, "character_leg_right.png", false, {0.5f, 0.8f}, {0.57f, 0.09f}, -5, true, 1},
    };
    CharacterNode* character = enterCharacter();
    EXPECT_EQ(character->getContentSize(), engine::Size(150, 208));
    EXPECT_EQ(character->getAnchorPoint(), Vec2(0, 0));
    engine::Sprite* head = character->getSprite(CharacterPart::HEAD);
    ASSERT_NE(head, nullptr);
    for (const Row& row : rows) {
        const int number = static_cast<int>(row.part);
        SCOPED_TRACE(number);
        engine::Sprite* sprite = character->getSprite(row.part);
        ASSERT_NE(sprite, nullptr);
        // The tag equals the enumerator's number, so renumbering CharacterPart changes the tags as
        // well.
        EXPECT_EQ(sprite->getTag(), number);
        EXPECT_EQ(textureFileName(characterPartTextureName(row.part)), row.texture);
        EXPECT_GT(sprite->getContentSize().width, 0) << "its picture is loaded";
        EXPECT_EQ(sprite->getParent(), row.inHead ? static_cast<engine::Node*>(head) : character);
        EXPECT_EQ(sprite->getLocalZOrder(), row.z);
        EXPECT_EQ(sprite->getAnchorPoint(), row.anchor);
        const engine::Size parentSize = sprite->getParent()->getContentSize();
        EXPECT_FLOAT_EQ(sprite->getPosition().x, row.position.x * parentSize.width);
        EXPECT_FLOAT_EQ(sprite->getPosition().y, row.position.y * parentSize.height);
        // Asks the layout table, not the sprite. The two can differ for the hair and bald layers:
        // the table calls both visible, but only one is shown at a time.
        EXPECT_EQ(characterPartVisible(row.part), row.visible);
        // What is worn then chooses between the hair and the bald layer.
        if (row.part != HEAD_DRESSED && row.part != HEAD_BOLD) {
            EXPECT_EQ(sprite->isVisible(), row.visible);
        }
        // The second value of the pair is 1 in all rows, the smile's included, yet the sprite
        // takes the first value on both axes, as the next two checks show.
        EXPECT_EQ(characterPartScale(row.part), std::pair(row.scale, 1.0f));
        EXPECT_EQ(sprite->getScaleX(), row.scale);
        EXPECT_EQ(sprite->getScaleY(), row.scale);
    }

    // Each hand carries a copy of itself over what it holds.
    for (CharacterPart hand : {CharacterPart::HAND_LEFT, CharacterPart::HAND_RIGHT}) {
        engine::Sprite* sprite = character->getSprite(hand);
        ASSERT_EQ(sprite->getChildren().size(), 1u);
        // 1500 is the dividing line for held items: a lower order puts an item under the fingers,
        // a higher one over the whole hand.
        EXPECT_EQ(sprite->getChildren()[0]->getLocalZOrder(), 1500);
        EXPECT_EQ(sprite->getChildren()[0]->getPosition(),
                  Vec2(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2));
    }

    // The bubble waits hidden above the right corner.
    BaseNode* bubble = character->getSayNode();
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(bubble->getLocalZOrder(), 2000);
    EXPECT_FLOAT_EQ(bubble->getPosition().x, 150);
    // The character's height plus a third of the bubble's: a bubble 90 points high would stand at
    // 208 + 30 = 238.
    EXPECT_FLOAT_EQ(bubble->getPosition().y, 208 + bubble->getBackgroundSpriteSize().height / 3);
    EXPECT_EQ(character->getSayLabel()->getPosition(), Vec2(0, 6));
}

TEST_F(CharacterNodeTest, EveryEntryPutsSmileAndMouthBack) {
    CharacterNode* character = enterCharacter();
    engine::Sprite* smile = character->getSprite(CharacterPart::SMILE);
    engine::Sprite* mouth = character->getSprite(CharacterPart::TALKING_MOUTH);
    EXPECT_EQ(smile->getScaleX(), std::numeric_limits<float>::min());
    EXPECT_EQ(smile->getScaleY(), std::numeric_limits<float>::min());
    EXPECT_TRUE(smile->isVisible());
    EXPECT_FALSE(mouth->isVisible());

    // Upsets a scale, a visibility flag and a position, so that the entry below has to restore all
    // three kinds of state.
    smile->setScale(1);
    mouth->setVisible(true);
    character->getSprite(CharacterPart::HEAD)->setPosition(0, 0);
    // Keeps the character alive between removal and the second addChild, when the scene no longer
    // holds it.
    character->retain();
    character->removeFromParent(false);
    scene_->addChild(character);
    character->release();

    EXPECT_EQ(smile->getScaleX(), std::numeric_limits<float>::min());
    EXPECT_FALSE(mouth->isVisible());
    // Half of the width of 150: entering also lays the parts out again, not just the face.
    EXPECT_FLOAT_EQ(character->getSprite(CharacterPart::HEAD)->getPosition().x, 75);
}

TEST_F(CharacterNodeTest, HairUnlessAHeadItemIsWorn) {
    CharacterNode* bare = enterCharacter();
    EXPECT_TRUE(visible(bare, CharacterPart::HEAD_DRESSED));
    EXPECT_FALSE(visible(bare, CharacterPart::HEAD_BOLD));

    wear(EquipmentItem::PIRATE_HAT);
    CharacterNode* hatted = enterCharacter();
    EXPECT_FALSE(visible(hatted, CharacterPart::HEAD_DRESSED));
    EXPECT_TRUE(visible(hatted, CharacterPart::HEAD_BOLD));

    // The cap is not worn; it only names the slot. The hat shares that slot, so the hat comes off
    // and the hair returns.
    hatted->takeOffEquipmentTypeForItem(EquipmentItem::BEGINNER_CAP, false);
    EXPECT_TRUE(visible(hatted, CharacterPart::HEAD_DRESSED));
    EXPECT_TRUE(hatted->getEquipmentSprites().empty());
}

TEST_F(CharacterNodeTest, ItemsAreDrawnOnTheirPartsAboveOrUnderTheHandCopy) {
    wear(EquipmentItem::PIRATE_BOOTS);
    wear(EquipmentItem::PIRATE_SWORD);  // held under the fingers
    wear(EquipmentItem::PIRATE_HOOK);   // drawn over the hand
    CharacterNode* character = enterCharacter();
    const auto& worn = character->getEquipmentSprites();
    ASSERT_EQ(worn.size(), 3u);

    const auto& boots = worn.at(EquipmentItem::PIRATE_BOOTS);
    ASSERT_EQ(boots.size(), 2u);
    // The order within the list is fixed: the right boot first, then the left.
    EXPECT_EQ(boots[0]->getParent(), character->getSprite(CharacterPart::LEG_RIGHT));
    EXPECT_EQ(boots[1]->getParent(), character->getSprite(CharacterPart::LEG_LEFT));
    for (engine::Sprite* boot : boots) {
        const engine::Size leg = boot->getParent()->getContentSize();
        // An item's position is a fraction of the part that carries it, so both boots use the same
        // pair of numbers, each on its own leg.
        EXPECT_FLOAT_EQ(boot->getPosition().x, equipmentItemPos(EquipmentItem::PIRATE_BOOTS).x * leg.width);
        EXPECT_FLOAT_EQ(boot->getPosition().y, equipmentItemPos(EquipmentItem::PIRATE_BOOTS).y * leg.height);
        EXPECT_EQ(boot->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }

    const auto& sword = worn.at(EquipmentItem::PIRATE_SWORD);
    ASSERT_EQ(sword.size(), 1u);
    EXPECT_EQ(sword[0]->getParent(), character->getSprite(CharacterPart::HAND_LEFT));
    // Below the hand copy at 1500, so the fingers cover the hilt; the hook at 1510 lies above the
    // copy and covers the hand.
    EXPECT_EQ(sword[0]->getLocalZOrder(), 1490);
    const auto& hook = worn.at(EquipmentItem::PIRATE_HOOK);
    ASSERT_EQ(hook.size(), 1u);
    EXPECT_EQ(hook[0]->getParent(), character->getSprite(CharacterPart::HAND_RIGHT));
    EXPECT_EQ(hook[0]->getLocalZOrder(), 1510);
    // Three items are worn but none on the head, so the bald layer stays hidden.
    EXPECT_FALSE(visible(character, CharacterPart::HEAD_BOLD));
}

TEST_F(CharacterNodeTest, PuttingOnReplacesTheSlotAndRefreshRebuildsFromTheWornList) {
    wear(EquipmentItem::BEGINNER_CAP);
    CharacterNode* character = enterCharacter();
    engine::Sprite* head = character->getSprite(CharacterPart::HEAD);
    // Taken with the cap on, so the count includes one item sprite. Swapping cap for hat must
    // leave it unchanged.
    const size_t headChildren = head->getChildren().size();

    // Changes the drawn item only. The manager still has the cap as worn, which is why
    // refreshEquipment further down brings the cap back.
    character->useEquipmentItem(EquipmentItem::PIRATE_HAT);
    EXPECT_EQ(character->getEquipmentSprites().count(EquipmentItem::BEGINNER_CAP), 0u);
    EXPECT_EQ(character->getEquipmentSprites().count(EquipmentItem::PIRATE_HAT), 1u);
    EXPECT_EQ(head->getChildren().size(), headChildren) << "the cap's sprite left the head";
    EXPECT_TRUE(visible(character, CharacterPart::HEAD_BOLD));

    // Taking off a slot that is not worn changes nothing but the head check.
    character->getSprite(CharacterPart::HEAD_BOLD)->setVisible(false);
    character->takeOffEquipmentTypeForItem(EquipmentItem::PIRATE_BOOTS, false);
    EXPECT_EQ(character->getEquipmentSprites().size(), 1u);
    EXPECT_TRUE(visible(character, CharacterPart::HEAD_BOLD));

    character->refreshEquipment();
    ASSERT_EQ(character->getEquipmentSprites().size(), 1u);
    EXPECT_EQ(character->getEquipmentSprites().begin()->first, EquipmentItem::BEGINNER_CAP);
    EXPECT_EQ(head->getChildren().size(), headChildren);

    character->takeOffAllEquipment(false);
    EXPECT_TRUE(character->getEquipmentSprites().empty());
    // One fewer than the count taken with the cap on: the item's sprite is gone and the head's own
    // parts remain.
    EXPECT_EQ(head->getChildren().size(), headChildren - 1);
    EXPECT_TRUE(visible(character, CharacterPart::HEAD_DRESSED));
}

TEST_F(CharacterNodeTest, DrawingAWornItemAgainLeavesNoOrphanSprite) {
    wear(EquipmentItem::PIRATE_BOOTS);
    CharacterNode* character = enterCharacter();
    engine::Sprite* leg = character->getSprite(CharacterPart::LEG_LEFT);
    // Already includes the one boot drawn on entry.
    const size_t legChildren = leg->getChildren().size();
    // Two more draws of an item already shown. If they stacked, the leg would hold two extra
    // boots, and taking the item off could leave some behind that the character no longer tracks.
    character->addEquipmentItem(EquipmentItem::PIRATE_BOOTS);
    character->addEquipmentItem(EquipmentItem::PIRATE_BOOTS);
    EXPECT_EQ(leg->getChildren().size(), legChildren);
    character->takeOffEquipmentTypeForItem(EquipmentItem::PIRATE_BOOTS, false);
    EXPECT_EQ(leg->getChildren().size(), legChildren - 1) << "no boot is left behind on the leg";
}

TEST_F(CharacterNodeTest, TouchesInsideTheBoxRunTheCallbackOnly) {
    CharacterNode* character = enterCharacter();
    EXPECT_EQ(character->getTouchActionType(), CharacterTouchActionType::LAUGH);
    // With NONE a touch inside the box still runs touchCallback, so the callback does not depend
    // on the reaction type.
    character->setTouchActionType(CharacterTouchActionType::NONE);
    EXPECT_EQ(character->getTouchActionType(), CharacterTouchActionType::NONE);
    int touches = 0;
    character->touchCallback = [&touches] { ++touches; };

    tap({40, 90});  // left of and below the character at (50, 100)
    // One point past the right edge at x 200, while (199, 307) below is just within the right and
    // top edges.
    tap({201, 200});
    EXPECT_EQ(touches, 0);
    tap({60, 110});
    tap({199, 307});
    EXPECT_EQ(touches, 2);
}

TEST_F(CharacterNodeTest, LeavingTheStageHidesTheBubble) {
    CharacterNode* character = enterCharacter();
    // Shown directly rather than through say(), so no speech is running that could hide the bubble
    // by itself.
    character->getSayNode()->setVisible(true);
    // Called by hand while the character is still in the scene, so hiding the bubble is the work
    // of this step and not of the removal.
    character->onExitTransitionDidStart();
    EXPECT_FALSE(character->getSayNode()->isVisible());
    EXPECT_FALSE(character->isAnimationInProgress());
}

}  // namespace
