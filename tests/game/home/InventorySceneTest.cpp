/*
 * Drives the wardrobe by taps and checks what follows in the grid, the worn slots, the character's
 * sprites, EquipmentManager, the stored record, the sounds and the events. Tests that need items
 * load a JSON save record with restore() before openWardrobe(), because a later restore() shows in
 * an open scene only after refreshGameData(). A first tap on a cell or slot selects it and opens a
 * tip, and a second tap, or the tip's button, puts the item on or takes it off. The last four
 * tests check cells, tabs and tips as single nodes without the wardrobe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Bytes.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/GameData.h"
#include "game/app/SoundType.h"
#include "game/app/TipNodes.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/BookmarkNode.h"
#include "game/home/CharacterNode.h"
#include "game/home/InventoryCellNode.h"
#include "game/home/InventoryScene.h"
#include "game/home/SetTipNode.h"
#include "game/progress/EquipmentManager.h"
#include "game/words/LanguageManager.h"
#include "tests/game/home/HomeTest.h"

namespace {

using Items = std::vector<EquipmentItem>;

// Adds to the fresh install of HomeTest the helpers that turn the scene's cells, slots, tips and
// stored values into plain data a test can compare. They look things up anew on each call, so a
// result describes the moment of the call and not a later one.
class InventorySceneTest : public home_testing::HomeTest {
  protected:
    // Takes the same numbers as the JSON records, with 0 for an empty cell, so that {1, 0, 13}
    // describes a grid with a gap.
    static Items items(std::initializer_list<int> numbers) {
        Items found;
        for (int number : numbers)
            found.push_back(static_cast<EquipmentItem>(number));
        return found;
    }

    // A node's position is in its parent's space, so the parent does the conversion and the node
    // must have one.
    static engine::Vec2 worldOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // The grid's items from the top left, up to the last filled cell.
    static Items gridItems(const InventoryScene* scene) {
        Items shown;
        for (int row = 0; row < INVENTORY::ROW_COUNT; ++row) {
            for (int column = 0; column < INVENTORY::COL_COUNT; ++column)
                shown.push_back(scene->getInventoryCell(row, column)->getItem());
        }
        // Only the empty cells at the end are dropped. A gap between two items stays as none,
        // which lets a test see that a worn item's cell is left empty.
        while (!shown.empty() && shown.back() == EquipmentItem::none)
            shown.pop_back();
        return shown;
    }

    // Finds the slot by its type and not by its place in the list; null when no slot has that
    // type.
    static EquippedCellNode* slot(const InventoryScene* scene, EquipmentType type) {
        for (EquippedCellNode* cell : scene->getEquippedCells()) {
            if (cell->getType() == type)
                return cell;
        }
        return nullptr;
    }

    // The save record as last stored on the device.
    static GameData storedRecord() {
        // Parsed into a separate object from the stored bytes, so changes that the managers hold
        // only in memory do not show.
        GameData stored;
        stored.loadFromData(UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameData, {}));
        return stored;
    }

    // Gives -1 when no tab has been stored.
    static int storedTab() {
        return UserDefaultsManager::getInstance()->getIntValue(
            UserDefaultsItem::inventorySelectedBookmarkIndex, -1);
    }

    // A closing tip can still be a child of the scene for a moment, so tests let time pass before
    // they expect null.
    static TipHolderNode* openTip(const engine::Node* scene) {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* holder = dynamic_cast<TipHolderNode*>(child))
                return holder;
        }
        return nullptr;
    }

    // Goes through a touch at the node's place on the screen, then gives the scene 0.3 s to react.
    void tapNode(const engine::Node* node) {
        tap(worldOf(node));
        advance(0.3f);
    }

    // Counts over all the events recorded so far, so the number grows through a test, unlike the
    // sounds, which are emptied when read.
    int setEvents() const {
        int count = 0;
        for (const auto& record : events())
            count += record.category == "EquipmentSet" && record.action == "equipped";
        return count;
    }
};

TEST_F(InventorySceneTest, TheTabIsRememberedAndAStoredIndexOutOfRangeFallsBackToTheFirst) {
    struct Case {
        int stored;
        EquipmentType shown;
    };
    // Indexes 0 to 5 are valid, so 6 is the first one too high; -1 stands for nothing stored.
    const std::vector<Case> cases{{-1, EquipmentType::HEAD}, {0, EquipmentType::HEAD},
                                  {5, EquipmentType::BOOTS}, {3, EquipmentType::RIGHT_HAND},
                                  {6, EquipmentType::HEAD},  {-7, EquipmentType::HEAD},
                                  {99, EquipmentType::HEAD}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The -1 case writes nothing and relies on the fresh install, so it has to stay first,
        // before another case stores an index.
        if (c.stored != -1)
            UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::inventorySelectedBookmarkIndex,
                                                            c.stored);
        InventoryScene* scene = openWardrobe();
        ASSERT_NE(scene->getSelectedBookmark(), nullptr);
        EXPECT_EQ(scene->getSelectedBookmark()->getType(), c.shown);
        // Ends this wardrobe so that the next case builds a new one, which reads the stored index
        // again.
        director().reset();
    }

    // Leaving on the boots tab and coming back selects the boots tab.
    InventoryScene* scene = openWardrobe();
    // The sixth bookmark is the boots tab, the same index 5 as in the cases above.
    tapNode(scene->getBookmarks()[5]);
    EXPECT_EQ(storedTab(), 5);
    director().reset();
    EXPECT_EQ(openWardrobe()->getSelectedBookmark()->getType(), EquipmentType::BOOTS);
}

TEST_F(InventorySceneTest, AFirstTapShowsTheTipASecondPutsTheItemOn) {
    // The items are listed as 7, 1 but shown as 1, 7, which puts the hat in the second column.
    restore(R"({"level":30,"ownItems":[7,1],"equippedItems":[]})");
    InventoryScene* scene = openWardrobe();
    EXPECT_EQ(gridItems(scene), items({1, 7})) << "ascending, whatever the order of purchase";
    InventoryCellNode* hat = scene->getInventoryCell(0, 1);
    tapNode(hat);
    EXPECT_EQ(scene->getSelectedInventoryCell(), hat);
    EXPECT_TRUE(hat->getSelectionFrame()->isVisible());
    TipHolderNode* holder = openTip(scene);
    ASSERT_NE(holder, nullptr);
    auto* tip = dynamic_cast<SetTipNode*>(holder->getTip());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getButton()->getTitleText(), LanguageManager::getString("EQUIPMENT_PUT_ON_BUTTON"));
    // The y axis points up, so a larger y is higher on the screen.
    EXPECT_GT(tip->getPositionY(), worldOf(hat).y) << "the tip stands above the cell";
    EXPECT_TRUE(EquipmentManager::getInstance()->getEquippedItems().empty());

    // Reading the sounds empties the list; the check below then sees only those of the second tap.
    playedSounds();
    tapNode(hat);
    EXPECT_EQ(EquipmentManager::getInstance()->getEquippedItems(), items({7}));
    EXPECT_EQ(slot(scene, EquipmentType::HEAD)->getItem(), EquipmentItem::PIRATE_HAT);
    EXPECT_EQ(scene->getCharacter()->getEquipmentSprites().count(EquipmentItem::PIRATE_HAT), 1u);
    EXPECT_EQ(gridItems(scene), items({1})) << "the worn item leaves an empty cell";
    EXPECT_EQ(scene->getSelectedInventoryCell(), nullptr);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{soundTypeFilename(SoundType::equipmentDress)});
    // The closing tip needs this time to leave the scene.
    advance(0.5f);
    EXPECT_EQ(openTip(scene), nullptr) << "the second tap closed the tip";
}

TEST_F(InventorySceneTest, TheTipsButtonPutsTheItemOnThroughTheScenesOwnTouches) {
    restore(R"({"level":30,"ownItems":[1,7],"equippedItems":[]})");
    InventoryScene* scene = openWardrobe();
    tapNode(scene->getInventoryCell(0, 0));
    auto* tip = dynamic_cast<SetTipNode*>(openTip(scene)->getTip());
    ASSERT_NE(tip, nullptr);
    // Touches the button where it is drawn instead of calling its handler, so the test also fails
    // if the scene or the tip's layer swallows the touch.
    tap(worldOf(tip->getButton()));
    advance(0.5f);
    EXPECT_EQ(EquipmentManager::getInstance()->getEquippedItems(), items({1}));
    EXPECT_EQ(slot(scene, EquipmentType::HEAD)->getItem(), EquipmentItem::BEGINNER_CAP);
    EXPECT_EQ(openTip(scene), nullptr);

    // The slot's tip takes the item off the same way.
    tapNode(slot(scene, EquipmentType::HEAD));
    // The first tip has closed by now, so the pointer is taken again from the tip that the slot
    // opened.
    tip = dynamic_cast<SetTipNode*>(openTip(scene)->getTip());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getButton()->getTitleText(), LanguageManager::getString("EQUIPMENT_TAKE_OFF_BUTTON"));
    EXPECT_LT(tip->getPositionY(), worldOf(slot(scene, EquipmentType::HEAD)).y) << "it hangs below the slot";
    tap(worldOf(tip->getButton()));
    advance(0.5f);
    EXPECT_TRUE(EquipmentManager::getInstance()->getEquippedItems().empty());
    EXPECT_EQ(slot(scene, EquipmentType::HEAD)->getItem(), EquipmentItem::none);
    EXPECT_EQ(gridItems(scene), items({1, 7}));
}

TEST_F(InventorySceneTest, ASwapGivesTheOldItemBackToTheGridInOrder) {
    restore(R"({"level":60,"ownItems":[13,7,1],"equippedItems":[7]})");
    InventoryScene* scene = openWardrobe();
    // Item 7 is worn, and its cell stays empty between its neighbours instead of closing up, so 13
    // is in the third column.
    EXPECT_EQ(gridItems(scene), items({1, 0, 13}));
    // The first tap selects the hat and the second puts it on in place of item 7.
    tapNode(scene->getInventoryCell(0, 2));
    tapNode(scene->getInventoryCell(0, 2));
    EXPECT_EQ(EquipmentManager::getInstance()->getEquippedItems(), items({13}));
    // Item 7 returns to its own cell between 1 and 13, while the cell of 13 is now the empty last
    // one and is trimmed.
    EXPECT_EQ(gridItems(scene), items({1, 7}));
    EXPECT_EQ(slot(scene, EquipmentType::HEAD)->getItem(), EquipmentItem::CHEF_HAT);
    // A swap must also remove the old hat's sprite from the character, so exactly one sprite is
    // left.
    const auto& worn = scene->getCharacter()->getEquipmentSprites();
    EXPECT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn.count(EquipmentItem::CHEF_HAT), 1u);

    // Taking off by two taps on the slot.
    tapNode(slot(scene, EquipmentType::HEAD));
    EXPECT_EQ(scene->getSelectedEquippedCell(), slot(scene, EquipmentType::HEAD));
    tapNode(slot(scene, EquipmentType::HEAD));
    EXPECT_TRUE(EquipmentManager::getInstance()->getEquippedItems().empty());
    // With nothing worn, all three items are back in ascending order and no gap remains.
    EXPECT_EQ(gridItems(scene), items({1, 7, 13}));
    EXPECT_TRUE(scene->getCharacter()->getEquipmentSprites().empty());
}

TEST_F(InventorySceneTest, ACompletedSetGlowsAndSoundsOncePerCompletingPutOn) {
    // Items 7 to 12 form one set of six. Five are worn, so only the boots, 12, are lacking; item 6
    // is a pair of boots from another set.
    restore(R"({"level":30,"ownItems":[7,8,9,10,11,12,6],"equippedItems":[7,8,9,10,11]})");
    InventoryScene* scene = openWardrobe();
    EXPECT_FALSE(scene->getSetGlow()->isVisible());
    const std::string setSound = soundTypeFilename(SoundType::inventorySetEquipped);
    // Each call counts the set sound since the previous call, because reading the sounds empties
    // the list.
    const auto setSounds = [&] {
        const std::vector<std::string> sounds = playedSounds();
        return std::count(sounds.begin(), sounds.end(), setSound);
    };
    tapNode(scene->getBookmarks()[5]);
    // The result is dropped on purpose: the call clears the sounds made by opening the scene and
    // changing the tab.
    setSounds();
    // The tab shows only the boots, so the pirate pair is in the second column.
    EXPECT_EQ(gridItems(scene), items({6, 12}));
    tapNode(scene->getInventoryCell(0, 1));
    tapNode(scene->getInventoryCell(0, 1));
    EXPECT_EQ(setSounds(), 1);
    EXPECT_EQ(setEvents(), 1);
    EXPECT_EQ(events().back().label, "2");
    EXPECT_TRUE(scene->getSetGlow()->isVisible());
    for (EquippedCellNode* cell : scene->getEquippedCells())
        EXPECT_TRUE(cell->isSetEquipped());

    // Another set's boots break it silently; the pirate boots complete it again, once more.
    tapNode(scene->getInventoryCell(0, 0));
    // Putting on 6 empties the first cell and brings 12 back to the second, where the next two
    // taps find it.
    tapNode(scene->getInventoryCell(0, 0));
    EXPECT_EQ(setSounds(), 0);
    EXPECT_FALSE(scene->getSetGlow()->isVisible());
    for (EquippedCellNode* cell : scene->getEquippedCells())
        EXPECT_FALSE(cell->isSetEquipped());
    tapNode(scene->getInventoryCell(0, 1));
    tapNode(scene->getInventoryCell(0, 1));
    EXPECT_EQ(setSounds(), 1);
    // The total is 2 because events add up, one for each time the set was completed.
    EXPECT_EQ(setEvents(), 2);

    // Re-showing the record shows the set without a sound or an event.
    scene->refreshGameData();
    // The refresh itself must be silent, although it finds a complete set and turns the glow back
    // on.
    EXPECT_EQ(setSounds(), 0);
    EXPECT_EQ(setEvents(), 2);
    EXPECT_TRUE(scene->getSetGlow()->isVisible());
}

TEST_F(InventorySceneTest, TappingTheCharacterOrNothingClearsBothSelections) {
    // Item 8 is worn on the face, which leaves 1 and 7 in the grid.
    restore(R"({"level":30,"ownItems":[1,7,8],"equippedItems":[8]})");
    InventoryScene* scene = openWardrobe();
    // Taps the slot first and the grid second. The second tap clears the slot's selection, so only
    // the grid cell is selected afterwards.
    const auto selectBoth = [&] {
        tapNode(slot(scene, EquipmentType::FACE));
        tapNode(scene->getInventoryCell(0, 0));
        ASSERT_NE(scene->getSelectedInventoryCell(), nullptr);
    };
    selectBoth();
    EXPECT_EQ(scene->getSelectedEquippedCell(), nullptr) << "a touch on the grid clears the slot";
    // Now the other way round: a tap on the slot clears the grid's selection.
    tapNode(slot(scene, EquipmentType::FACE));
    EXPECT_EQ(scene->getSelectedInventoryCell(), nullptr);
    ASSERT_NE(scene->getSelectedEquippedCell(), nullptr);
    advance(0.5f);

    CharacterNode* character = scene->getCharacter();
    // Half the character's size is added to its position so that the touch lands in its middle and
    // not on its corner.
    tap(character->getPosition() + engine::Vec2(CharacterNode::WIDTH / 2, CharacterNode::HEIGHT / 2));
    advance(0.3f);
    EXPECT_EQ(scene->getSelectedEquippedCell(), nullptr);
    EXPECT_EQ(scene->getSelectedInventoryCell(), nullptr);
    EXPECT_EQ(EquipmentManager::getInstance()->getEquippedItems(), items({8}))
        << "nothing put on or taken off";
    // Gives the tip time to close after the selection is cleared.
    advance(1);
    EXPECT_EQ(openTip(scene), nullptr);

    selectBoth();
    // A point near the top of the 320 by 480 screen, away from the cells, the slots and the
    // character.
    tap({160, 470});
    advance(0.3f);
    EXPECT_EQ(scene->getSelectedInventoryCell(), nullptr);
}

TEST_F(InventorySceneTest, RefreshEmptiesEverySlotBeforeShowingTheWornItems) {
    restore(R"({"level":30,"ownItems":[1,8,12],"equippedItems":[1,8,12]})");
    InventoryScene* scene = openWardrobe();
    EXPECT_EQ(slot(scene, EquipmentType::BOOTS)->getItem(), EquipmentItem::PIRATE_BOOTS);
    // Changes the managers behind the open scene; its slots still show the old items until the
    // refresh.
    restore(R"({"level":30,"ownItems":[1,8,12],"equippedItems":[8]})");
    scene->refreshGameData();
    // Head and boots were filled before and must come out empty. A refresh that only set the worn
    // items would leave 1 and 12 in their slots.
    for (EquippedCellNode* cell : scene->getEquippedCells()) {
        SCOPED_TRACE(equipmentTypeName(cell->getType()));
        EXPECT_EQ(cell->getItem(), cell->getType() == EquipmentType::FACE ? EquipmentItem::PIRATE_EYEPATCH
                                                                          : EquipmentItem::none);
    }
    // The character has to lose the same two sprites as the slots.
    EXPECT_EQ(scene->getCharacter()->getEquipmentSprites().size(), 1u);
}

TEST_F(InventorySceneTest, LeavingStoresTheWornItemsLocally) {
    restore(R"({"level":30,"ownItems":[1,7],"equippedItems":[]})");
    InventoryScene* scene = openWardrobe();
    tapNode(scene->getInventoryCell(0, 0));
    tapNode(scene->getInventoryCell(0, 0));
    // No background save is made in this test, so it is leaving the scene that has to write the
    // record.
    director().reset();
    // Read from the device and not from EquipmentManager, which would hold item 1 even if nothing
    // had been stored.
    EXPECT_EQ(storedRecord().getEquippedItems(), std::vector<int>{1});
}

TEST_F(InventorySceneTest, EachPutOnAndTakeOffReachesTheBackgroundSaveWhileTheWardrobeIsOpen) {
    restore(R"({"level":30,"ownItems":[1,7,8],"equippedItems":[8]})");
    InventoryScene* scene = openWardrobe();
    // The game goes to the background here and is killed there: the wardrobe is never left.
    const auto wornAfterARestart = [] {
        // Saves as on going to the background, then loads the managers from the stored bytes
        // alone. An item that never reached the save record would be lost in the answer. The open
        // scene is not refreshed, so the taps that follow go on from what it shows.
        UserInfoManager::getInstance()->applicationDidEnterBackground();
        restore(engine::stringFromBytes(storedRecord().getData()));
        return EquipmentManager::getInstance()->getEquippedItems();
    };
    tapNode(scene->getInventoryCell(0, 1));
    tapNode(scene->getInventoryCell(0, 1));
    ASSERT_EQ(slot(scene, EquipmentType::HEAD)->getItem(), EquipmentItem::PIRATE_HAT);
    // In the order they were put on: 8 was worn from the start and 7 came after it.
    EXPECT_EQ(wornAfterARestart(), items({8, 7}));

    // Two taps on a filled slot take its item off.
    tapNode(slot(scene, EquipmentType::FACE));
    tapNode(slot(scene, EquipmentType::FACE));
    ASSERT_EQ(slot(scene, EquipmentType::FACE)->getItem(), EquipmentItem::none);
    EXPECT_EQ(wornAfterARestart(), items({7}));

    // A swap stores the new item without the old one.
    tapNode(scene->getInventoryCell(0, 0));
    tapNode(scene->getInventoryCell(0, 0));
    // Items 1 and 7 share the head slot, so a record holding both would mean that the swap had
    // only added the new one.
    EXPECT_EQ(wornAfterARestart(), items({1}));
}

TEST_F(InventorySceneTest, CellsShowTheirItemFillAndSelectionAndStayPutOnEveryEntry) {
    // The cells stand on a bare stage, without the wardrobe to place or fill them.
    engine::Scene* stage = runScene();
    EquippedCellNode* slotCell = EquippedCellNode::create();
    slotCell->setType(EquipmentType::BODY);
    InventoryCellNode* gridCell = InventoryCellNode::create();
    stage->addChild(slotCell);
    stage->addChild(gridCell);
    EXPECT_EQ(slotCell->getSetFill()->getPosition(), engine::Vec2(0, 2)) << "the slot's offset of (-1, 1)";
    // An offset applied anew on each entry would add up: three more steps of (-1, 1) would move
    // the fill from (0, 2) to (-3, 5).
    for (int entry = 0; entry < 3; ++entry) {
        // Keeps the cell alive while it has no parent; the release after it is added back balances
        // this.
        slotCell->retain();
        slotCell->removeFromParent(false);
        stage->addChild(slotCell);
        slotCell->release();
    }
    EXPECT_EQ(slotCell->getSetFill()->getPosition(), engine::Vec2(0, 2));
    EXPECT_EQ(slotCell->getSelectionFrame()->getPosition(), engine::Vec2(0, 2));
    // The grid cell's own place is (1, 1); the slot's offset of (-1, 1) turns that into the (0, 2)
    // above.
    EXPECT_EQ(gridCell->getSetFill()->getPosition(), engine::Vec2(1, 1));

    EXPECT_FALSE(gridCell->getSetFill()->isVisible());
    EXPECT_EQ(gridCell->getItemSprite(), nullptr);
    gridCell->setItem(EquipmentItem::CHEF_APRON);
    engine::Sprite* picture = gridCell->getItemSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(gridCell->getSetFill()->isVisible());
    // The drawn size is the content size times the scale. Each side must fit in 27.2, with 0.01
    // left for rounding.
    EXPECT_LE(picture->getContentSize().width * picture->getScale(), 27.2f + 0.01f);
    EXPECT_LE(picture->getContentSize().height * picture->getScale(), 27.2f + 0.01f);
    // Setting the same item again must return early or reuse the sprite, which the unchanged
    // pointer shows.
    gridCell->setItem(EquipmentItem::CHEF_APRON);
    EXPECT_EQ(gridCell->getItemSprite(), picture) << "the same item keeps its picture";
    gridCell->setItem(EquipmentItem::none);
    EXPECT_FALSE(gridCell->getSetFill()->isVisible());
    EXPECT_EQ(gridCell->getItemSprite(), nullptr);

    slotCell->setItem(EquipmentItem::CHEF_APRON);
    // A filled slot is labelled with its item and hides the type's icon; an empty one goes back to
    // the type's name and icon.
    EXPECT_EQ(slotCell->getNameLabel()->getString(), equipmentItemName(EquipmentItem::CHEF_APRON));
    EXPECT_FALSE(slotCell->getTypeIcon()->isVisible());
    slotCell->setItem(EquipmentItem::none);
    EXPECT_EQ(slotCell->getNameLabel()->getString(), equipmentTypeName(EquipmentType::BODY));
    EXPECT_TRUE(slotCell->getTypeIcon()->isVisible());
}

TEST_F(InventorySceneTest, ASlotsNameWrapsInsideTheScreenAndNeverAtZero) {
    struct Case {
        float x;
        float width;
    };
    // Twice the room between the name's centre (a shadow's width left of the slot) and the nearer side less
    // the border offset, the shadow's width taken off on the right.
    const std::vector<Case> cases{{40, 66}, {160, 306}, {280, 70}, {5, 34}, {-20, 34}, {330, 34}};
    // Never added to a stage, so setting the position alone has to update the name's width.
    EquippedCellNode* cell = EquippedCellNode::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        cell->setPosition(c.x, 100);
        // The widths agree with a border of 5 and a shadow of 2 on a screen 320 wide. At 160 the
        // left gives 2 * (160 - 2 - 5) = 306 and the right 2 * (320 - 160 - 5) = 310, so 306 is
        // used; at 280 the right gives 70. At 5 the left would give -4, and the lowest width, 34,
        // applies.
        EXPECT_FLOAT_EQ(cell->getNameLabel()->getDimensions().width, c.width);
    }
}

TEST_F(InventorySceneTest, ASelectedTabStandsOneStepUpAndTenPercentLarger) {
    engine::Scene* stage = runScene();
    // Tabs of both the inventory and the shop are checked, since they are handled here through the
    // same BookmarkNode calls.
    std::vector<BookmarkNode*> tabs{InventoryBookmarkNode::create(), InventoryBookmarkNode::create(),
                                    EquipmentShopBookmarkNode::create()};
    for (BookmarkNode* tab : tabs) {
        tab->setType(EquipmentType::FACE);
        stage->addChild(tab, 980);
        tab->setSelected(true);
        EXPECT_EQ(tab->getLocalZOrder(), 981);
        EXPECT_FLOAT_EQ(tab->getScale(), 1.1f);
        // The order is raised on a change of state and not on each call; otherwise it would reach
        // 982 here and one deselection would not bring it back to 980.
        tab->setSelected(true);
        EXPECT_EQ(tab->getLocalZOrder(), 981) << "selecting twice raises once";
        tab->setSelected(false);
        EXPECT_EQ(tab->getLocalZOrder(), 980);
        EXPECT_FLOAT_EQ(tab->getScale(), 1);
    }
}

TEST_F(InventorySceneTest, AnItemTipListsTheSetAndItsBonuses) {
    struct Case {
        EquipmentItem item;
        // Counted as line breaks in the bonus label, not as entries.
        size_t bonusLines;
    };
    for (const Case& c : {Case{EquipmentItem::BEGINNER_CAP, 1}, Case{EquipmentItem::ENGINEER_TIE, 3}}) {
        SCOPED_TRACE(equipmentItemName(c.item));
        SetTipNode* tip = SetTipNode::create();
        // Without a callback the tip gets no button and closes on any touch.
        tip->setItem(c.item, nullptr, true);
        const std::string lines = tip->getSetItemsLabel()->getString();
        size_t dashes = 0;
        // After the first match a dash counts only at the start of a line, so one inside an item's
        // name is not taken for an entry.
        for (size_t at = lines.find("- "); at != std::string::npos; at = lines.find("\n- ", at + 1))
            ++dashes;
        EXPECT_EQ(dashes, 6u);
        const std::string bonuses = tip->getSetBonusesLabel()->getString();
        EXPECT_EQ(static_cast<size_t>(std::count(bonuses.begin(), bonuses.end(), '\n')), c.bonusLines);
        EXPECT_EQ(tip->getButton(), nullptr);
        EXPECT_TRUE(tip->closeOnAnyTouch);

        SetTipNode* withButton = SetTipNode::create();
        withButton->setItem(
            c.item, [](BaseTipNode*) {}, false);
        // The two tips differ only by the button here, so the difference in layout height is the
        // room it takes, 27.
        EXPECT_NEAR(withButton->getLayoutHeight() - tip->getLayoutHeight(), 27, 0.001f);
        EXPECT_EQ(withButton->getButton()->getTitleText(),
                  LanguageManager::getString("EQUIPMENT_TAKE_OFF_BUTTON"));
        // The content height is a whole number of steps of 15, unlike the layout height, which
        // grows by exactly 27. The cast drops any fraction before the remainder is taken.
        EXPECT_EQ(static_cast<int>(withButton->getContentSize().height) % 15, 0);
    }
    SetTipNode* engineer = SetTipNode::create();
    engineer->setItem(EquipmentItem::ENGINEER_TIE, nullptr, true);
    const std::string bonuses = engineer->getSetBonusesLabel()->getString();
    // The word is looked up in its form for 3, so a bonus text with the wrong plural would not
    // match.
    EXPECT_NE(bonuses.find("3 " + LanguageManager::getString("HOUR", 3)), std::string::npos) << bonuses;
}

}  // namespace
