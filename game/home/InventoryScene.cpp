/*
 * Lays out the wardrobe scene and fills it from the equipment record. setup() creates the children
 * in an order in which later steps use earlier ones, and ends with refreshGameData(), which reads
 * the worn items into the slots, picks a tab and updates the character and the coins. Controls
 * start at their hidden positions beyond the screen's sides. Changes to what is worn reach the
 * save through storeEquippedItems(), which also runs when the scene exits. While the shop is open
 * the coins panel is moved away, and it comes back with a fresh amount.
 */
#include "game/home/InventoryScene.h"

#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/MoneyNode.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/TipNodes.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/BookmarkNode.h"
#include "game/home/CharacterNode.h"
#include "game/home/EquipmentShopAlert.h"
#include "game/home/InventoryCellNode.h"
#include "game/progress/EquipmentManager.h"

namespace {

// Two separate stacks use these. In the scene the glow lies behind the character and the slots,
// with the buttons and then the coins panel on top; inside the inventory holder the tabs lie
// behind the panel and the panel behind the cells.
constexpr int kButtonZOrder = 9000;
constexpr int kPanelZOrder = 9500;
constexpr int kContentZOrder = 1000;
constexpr int kGlowZOrder = 990;
constexpr int kPanelSpriteZOrder = 990;
constexpr int kBookmarkZOrder = 980;
constexpr float S = GAME::OBJECT_SIZE;
constexpr float B = POS::BORDER_OFFSET;

}  // namespace

InventoryScene* InventoryScene::create() {
    return engine::createInitialized<InventoryScene>();
}

bool InventoryScene::init() {
    if (!BaseScene::init())
        return false;
    sceneType = SceneType::inventory;
    // setup() reads this size for its whole layout, so it has to be set before then.
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    return true;
}

// The order matters: the glow is placed from the character, the tabs are added to the holder that
// setupInventory() creates, and the shop button must exist before its action starts.
// refreshGameData() comes last because it uses the slots, tabs, character and coins panel.
void InventoryScene::setup() {
    const engine::Size size = getContentSize();
    addChild(engine::LayerGradient::create(COLOR::BACKGROUND_TOP, COLOR::BACKGROUND_BOTTOM),
             kBackgroundZOrder);
    floor_ = NodeFactory::getInstance()->createSprite(TextureName::inventoryFloor);
    floor_->setPosition(size.width / 2, size.height / 2);
    addChild(floor_, -190);
    setupButtons(size);
    setupCoinsNode(size);
    setupCharacter(size);
    setupEquippedCells(size);
    setupInventory(size);
    setupBookmarks();
    setupTouchListener();
    setupLocalization();
    // The button rests for five seconds, then swells to 1.2 and shrinks back in half a second
    // each, a cycle of six seconds.
    shopButton_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(5), engine::ScaleTo::create(0.5f, 1.2f), engine::ScaleTo::create(0.5f, 1.0f))));
    refreshGameData();
}

void InventoryScene::setupButtons(engine::Size size) {
    NodeFactory* factory = NodeFactory::getInstance();
    backButton_ = factory->createMovableButton(TextureName::buttonBack);
    backButton_->shownPosition = updatePos({S / 2 + B, S / 2 + B}, SceneAlignment::bottom);
    // Takes its height from the adjusted shown position, so the button slides in level. With its
    // centre here, its right edge is a border offset beyond the screen's left side.
    backButton_->hiddenPosition = {-(S / 2 + B), backButton_->shownPosition.y};
    backButton_->setPosition(backButton_->hiddenPosition);
    // The check is made at the press, so a tap while the scene is disabled does nothing.
    backButton_->addClickEventListener([this](engine::Ref*) {
        if (isEnabled())
            popAnimated();
    });
    addChild(backButton_, kButtonZOrder);

    shopButton_ = factory->createMovableButton(TextureName::inventoryButtonShop);
    shopButton_->shownPosition =
        updatePos({size.width - (S / 2 + B), size.height - (S / 2 + B)}, SceneAlignment::top);
    shopButton_->hiddenPosition = {size.width + S / 2 + B, shopButton_->shownPosition.y};
    shopButton_->setPosition(shopButton_->hiddenPosition);
    shopButton_->addClickEventListener([this](engine::Ref*) {
        if (isEnabled())
            showShopAlert();
    });
    addChild(shopButton_, kButtonZOrder);
}

void InventoryScene::setupCoinsNode(engine::Size size) {
    coinsNode_ = MoneyNode::create();
    coinsNode_->setType(MoneyType::coins);
    const engine::Size panel = coinsNode_->getContentSize();
    // Unlike the buttons, the panel is placed by its lower left corner, hence its full width and
    // height in both positions.
    coinsNode_->shownPosition = updatePos({B, size.height - panel.height - B}, SceneAlignment::top);
    coinsNode_->hiddenPosition = {-panel.width - B, coinsNode_->shownPosition.y};
    coinsNode_->setPosition(coinsNode_->hiddenPosition);
    coinsNode_->callback = [this] {
        if (isEnabled())
            showAddCoinsAlert();
    };
    addChild(coinsNode_, kPanelZOrder);
}

void InventoryScene::setupCharacter(engine::Size size) {
    character_ = CharacterNode::create();
    character_->touchCallback = [this] {
        deselectInventoryCell();
        deselectEquippedCell();
    };
    character_->setTouchActionType(CharacterTouchActionType::LAUGH);
    // Two fifths of the spare width go to the left of the character and three fifths to the right:
    // with 100 to spare, it stands 40 from the left side.
    character_->setPosition((size.width - CharacterNode::WIDTH) * 0.4f, size.height * 0.5f);
    addChild(character_, kContentZOrder);

    // Rays drawn to stand out round the whole character from behind it, with a clear middle.
    setGlow_ = NodeFactory::getInstance()->createSprite(TextureName::inventorySetGlow);
    setGlow_->setBlendFunc(engine::BlendFunc::Premultiplied);
    // The colour multiplies the picture, so white rays turn pure green.
    setGlow_->setColor(engine::Color3B(0, 255, 0));
    // Centred on the character, so that the glow shows alike on both sides of it.
    setGlow_->setPosition(character_->getPosition() +
                          engine::Vec2(CharacterNode::WIDTH, CharacterNode::HEIGHT) / 2);
    setGlow_->setVisible(false);
    addChild(setGlow_, kGlowZOrder);
}

void InventoryScene::setupEquippedCells(engine::Size size) {
    for (EquipmentType type : equipmentTypeAllValues()) {
        EquippedCellNode* cell = EquippedCellNode::create();
        // The type comes before any item, since it writes the slot's own name and icon.
        cell->setType(type);
        // The slot is captured for its own button, so each tip takes off the item of the slot that
        // opened it. The item goes first, then the tip closes.
        cell->tipButtonCallback = [this, cell](BaseTipNode* tip) {
            takeOff(cell);
            tip->close();
        };
        const engine::Vec2 place = equipmentTypeCellPosMul(type);
        // The slot is a direct child of the scene, so this is also the screen position from which
        // it works out the room for its name.
        cell->setPosition(updatePos({place.x * size.width, place.y * size.height}, SceneAlignment::top));
        addChild(cell, kContentZOrder);
        equippedCells_.push_back(cell);
    }
}

void InventoryScene::setupInventory(engine::Size size) {
    inventoryHolder_ = BaseNode::create();
    // A quarter of the way up, the bottom row stands clear of the back button in the corner.
    inventoryHolder_->setPosition(updatePos({size.width / 2, size.height * 0.25f}, SceneAlignment::bottom));
    addChild(inventoryHolder_, kContentZOrder);
    inventoryPanel_ = NodeFactory::getInstance()->createSprite(TextureName::inventoryPanel);
    inventoryPanel_->setPosition(POS::SHADOW_OFFSET, -POS::SHADOW_OFFSET);
    inventoryHolder_->addChild(inventoryPanel_, kPanelSpriteZOrder);
    for (int row = 0; row < INVENTORY::ROW_COUNT; ++row) {
        for (int column = 0; column < INVENTORY::COL_COUNT; ++column) {
            InventoryCellNode* cell = InventoryCellNode::create();
            // Positions are relative to the holder, with the grid centred on it. Six columns, for
            // example, would run from -2.5 S to 2.5 S, and rows go downwards from the top.
            cell->setPosition(S / 2 - S * INVENTORY::COL_COUNT / 2 + S * static_cast<float>(column),
                              S * INVENTORY::ROW_COUNT / 2 - S / 2 - S * static_cast<float>(row));
            inventoryHolder_->addChild(cell, kContentZOrder);
            // The cell of a row and column stands at index row * COL_COUNT + column; changing the
            // nesting of the loops would break that.
            inventoryCells_.push_back(cell);
        }
    }
}

void InventoryScene::setupBookmarks() {
    const std::vector<EquipmentType> types = equipmentTypeAllValues();
    const float left = S / 2 - S * INVENTORY::COL_COUNT / 2;
    // The tabs share the grid's width evenly whatever their number: six columns and four types
    // would put them 1.5 S apart.
    const float step = S * INVENTORY::COL_COUNT / static_cast<float>(types.size());
    for (size_t k = 0; k < types.size(); ++k) {
        InventoryBookmarkNode* bookmark = InventoryBookmarkNode::create();
        // The tag equals the tab's index in bookmarks_, the kind of index refreshGameData() reads
        // from the stored settings. A new order of the types would make a stored index name
        // another tab.
        bookmark->setTag(static_cast<int>(k));
        bookmark->setType(types[k]);
        bookmark->setPosition(POS::SHADOW_OFFSET / 2 + left + step * static_cast<float>(k), S / 2 + 85 - 2);
        inventoryHolder_->addChild(bookmark, kBookmarkZOrder);
        bookmarks_.push_back(bookmark);
    }
}

void InventoryScene::setupTouchListener() {
    touchListener_ = engine::TouchListener::create();
    touchListener_->setSwallowTouches(true);
    // Acts as soon as the finger goes down. Returning true claims the touch, and as the listener
    // swallows touches, those after it in the dispatch do not get it.
    touchListener_->onTouchBegan = [this](const engine::Touch& touch) {
        touchHandled(touch.getLocation());
        return true;
    };
    engine::Director::getInstance()->getTouchDispatcher()->addListener(touchListener_.get(), this);
}

void InventoryScene::onExit() {
    BaseScene::onExit();
    storeEquippedItems();
}

// Stored at once, as a purchase is: the background save and the upload then carry what is worn, and a game
// killed before the wardrobe is left keeps it.
void InventoryScene::storeEquippedItems() {
    // The worn items must enter the record before it is saved, or the save would hold the former
    // ones.
    EquipmentManager::getInstance()->saveEquippedItems();
    UserInfoManager::getInstance()->saveGameData(false);
}

void InventoryScene::refreshGameData() {
    EquipmentManager* equipment = EquipmentManager::getInstance();
    // The record lists only worn items, so a slot whose item is gone would keep showing it unless
    // all are emptied first.
    for (EquippedCellNode* cell : equippedCells_)
        cell->setItem(EquipmentItem::none);
    for (EquipmentItem item : equipment->getEquippedItems()) {
        // An item whose type has no slot is skipped.
        if (EquippedCellNode* cell = equippedCellOfType(equipmentItemEquipmentType(item)))
            cell->setItem(item);
    }
    // A tab already chosen survives a refresh; the stored index counts only when none is selected,
    // as on the first call from setup().
    InventoryBookmarkNode* bookmark = selectedBookmark_;
    if (!bookmark) {
        const int stored = UserDefaultsManager::getInstance()->getIntValue(
            UserDefaultsItem::inventorySelectedBookmarkIndex, 0);
        // Only this scene writes the index; anything else falls back to the first tab.
        const bool known = stored >= 0 && stored < static_cast<int>(bookmarks_.size());
        // With five tabs, a stored 7 or -1 gives tab 0. Without tabs the pointer stays null, as
        // even index 0 would be out of range.
        bookmark = bookmarks_.empty() ? nullptr : bookmarks_[known ? static_cast<size_t>(stored) : 0];
    }
    if (selectedBookmark_)
        selectedBookmark_->setSelected(false);
    // The tab to show is already held in the local variable, so selectBookmark() starts with
    // nothing selected even when it gets the same tab again.
    selectedBookmark_ = nullptr;
    selectBookmark(bookmark);
    // Comes after the slots have been filled from the record.
    checkSetEquipped(true);
    character_->refreshEquipment();
    coinsNode_->refresh();
}

void InventoryScene::animate(bool in, std::function<void()> callback) {
    BaseScene::animate(in, std::move(callback));
    // The amount may have changed while another scene was in front. The panel is null until
    // setup() has run.
    if (in && coinsNode_)
        coinsNode_->refresh();
}

void InventoryScene::showShopAlert() {
    moveCoinsNode(false);
    EquipmentShopAlert* alert = EquipmentShopAlert::create();
    if (!alert)
        return;
    // Once the shop is done with, the coins panel returns and the current tab's items are shown
    // again, as a purchase may have added to them.
    showModally(alert, false, [this] {
        moveCoinsNode(true);
        showCurrentInventoryType();
    });
}

void InventoryScene::moveCoinsNode(bool show) {
    SoundManager::getInstance()->playSound(SoundType::moneyNodeMove);
    // Refreshed before it slides in, so it arrives with the current amount; on the way out the old
    // amount stays.
    if (show)
        coinsNode_->refresh();
    coinsNode_->runAction(engine::MoveTo::create(
        TIME::CONTROL_APPEAR_DURATION, show ? coinsNode_->shownPosition : coinsNode_->hiddenPosition));
}
