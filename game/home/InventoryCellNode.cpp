/*
 * Builds the wardrobe's cells from layered children: a coloured fill at the back, the item's
 * picture above it and a selection frame on top. The base class holds the item and both flags, and
 * the two cell kinds add their background in init(). A kind that shifts its content sets
 * contentOffset after the base init() has placed the drawings, so onEnter() places them again. The
 * worn-item slot runs the base setItem() and setSelected() first, then brings its name, icon and
 * tip into line with the stored item.
 */
#include "game/home/InventoryCellNode.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "game/app/BaseScene.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/home/SetTipNode.h"

namespace {

// The picture may fill four fifths of the cell, which leaves a tenth free on each side.
constexpr float kPictureBox = GAME::OBJECT_SIZE * 0.8f;
constexpr engine::Vec2 kDrawingOrigin(1, 1);
constexpr engine::Vec2 kDrawingSize(32, 32);
const engine::Color4F kYellowFill(1, 1, 0, 0.3f);
const engine::Color4F kGreenFill(0, 1, 0, 0.3f);
// As light as the scene's other labels, empty or not: a grey name is lost on the blue.
const engine::Color4B kSlotNameColour(255, 255, 255, 255);
constexpr float kSlotNameSize = 10;
// Out of 255, so the icon of an empty slot shows at about 8 percent.
constexpr uint8_t kSlotIconOpacity = 20;

}  // namespace

bool BaseInventoryCellNode::init() {
    if (!BaseNode::init())
        return false;
    setContentSize({GAME::OBJECT_SIZE, GAME::OBJECT_SIZE});
    setAnchorPoint({0.5f, 0.5f});
    selectionFrame_ = engine::DrawNode::create();
    selectionFrame_->setLineWidth(2);
    selectionFrame_->drawRect({0, 0}, kDrawingSize, engine::Color4F(1, 1, 1, 1));
    selectionFrame_->setPosition(kDrawingOrigin);
    selectionFrame_->setVisible(false);
    addChild(selectionFrame_, 1010);
    setFill_ = engine::DrawNode::create();
    setFill_->setLineWidth(2);
    setFill_->setPosition(kDrawingOrigin);
    setFill_->setVisible(false);
    // Needs setFill_ to exist. The colour is drawn even while the fill is hidden, so setItem()
    // only has to switch its visibility.
    drawSetFill();
    addChild(setFill_, -190);
    return true;
}

// Placed from the offset each time, so a cell that enters again stays where it was.
void BaseInventoryCellNode::onEnter() {
    BaseNode::onEnter();
    selectionFrame_->setPosition(kDrawingOrigin + contentOffset);
    setFill_->setPosition(kDrawingOrigin + contentOffset);
}

void BaseInventoryCellNode::setItem(EquipmentItem item) {
    if (item == item_)
        return;
    // Stored before the sprite work, because an emptied cell returns early below and must already
    // report none.
    item_ = item;
    setFill_->setVisible(item != EquipmentItem::none);
    if (itemSprite_)
        itemSprite_->removeFromParent(true);
    // Cleared at once: the removed sprite may be gone, and an emptied cell creates no new one.
    itemSprite_ = nullptr;
    if (item == EquipmentItem::none)
        return;
    itemSprite_ = NodeFactory::getInstance()->createSprite(equipmentItemInventoryTextureName(item));
    const engine::Size picture = itemSprite_->getContentSize();
    // The smaller ratio keeps the proportions and fits both sides: a picture twice as wide as the
    // box and just as high gets min(0.5, 1) = 0.5. Pictures smaller than the box are enlarged. A
    // size of zero would divide by zero, so such a picture keeps its scale.
    if (picture.width > 0 && picture.height > 0)
        itemSprite_->setScale(std::min(kPictureBox / picture.width, kPictureBox / picture.height));
    itemSprite_->setPosition(engine::Vec2(GAME::OBJECT_SIZE / 2, GAME::OBJECT_SIZE / 2) + contentOffset);
    addChild(itemSprite_, 1000);
}

void BaseInventoryCellNode::setSelected(bool selected) {
    selected_ = selected;
    selectionFrame_->setVisible(selected);
}

// Changes the colour only. Whether the fill is seen depends on the item, so an empty cell can be
// told about a whole set and still show no fill.
void BaseInventoryCellNode::showSetEquipped(bool equipped) {
    if (equipped == setEquipped_)
        return;
    setEquipped_ = equipped;
    drawSetFill();
}

void BaseInventoryCellNode::drawSetFill() {
    // The fills are translucent, so the former one has to go first or the two colours would mix.
    setFill_->clear();
    setFill_->drawSolidRect({0, 0}, kDrawingSize, setEquipped_ ? kGreenFill : kYellowFill);
}

InventoryCellNode* InventoryCellNode::create() {
    return engine::createInitialized<InventoryCellNode>();
}

bool InventoryCellNode::init() {
    if (!BaseInventoryCellNode::init())
        return false;
    setBackground(TextureName::inventoryCell);
    return true;
}

EquippedCellNode* EquippedCellNode::create() {
    return engine::createInitialized<EquippedCellNode>();
}

bool EquippedCellNode::init() {
    if (!BaseInventoryCellNode::init())
        return false;
    setBackground(TextureName::inventoryEquippedCell);
    // Half a shadow to the left and up. Set before any item arrives, since setItem() reads it when
    // it places the picture.
    contentOffset = {-POS::SHADOW_OFFSET / 2, POS::SHADOW_OFFSET / 2};
    nameLabel_ = NodeFactory::getInstance()->createLabel("", kSlotNameSize);
    labelEnableGameShadow(nameLabel_);
    nameLabel_->setAnchorPoint({0.5f, 1});
    nameLabel_->setPosition(getContentSize().width / 2 - POS::SHADOW_OFFSET, 0);
    nameLabel_->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Top);
    nameLabel_->setTextColor(kSlotNameColour);
    addChild(nameLabel_, 1000);
    return true;
}

void EquippedCellNode::setPosition(engine::Vec2 position) {
    BaseInventoryCellNode::setPosition(position);
    // The label exists only after init(), and a position set earlier has no name to fit.
    if (!nameLabel_)
        return;
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    // The name is centred a shadow's width left of the slot and its shadow falls right of it: a name as wide
    // as its room keeps the border offset from both sides of the screen.
    const float centre = position.x + nameLabel_->getPositionX() - getContentSize().width / 2;
    // The nearer side decides, and the label's width is twice that room because the text is
    // centred. With a visible width of 320 and a centre at 100, the left side is nearer, so the
    // width becomes 200 less two border offsets. The position is taken as measured from the
    // screen's left edge.
    const float room = std::min(centre, visibleWidth - centre - POS::SHADOW_OFFSET) - POS::BORDER_OFFSET;
    // A slot at or past a side edge still gets a label as wide as itself rather than none.
    nameLabel_->setWidth(std::max(room * 2, GAME::OBJECT_SIZE));
}

// Writes the type's name and shows its icon whatever the slot holds, so it belongs before the
// first setItem().
void EquippedCellNode::setType(EquipmentType type) {
    type_ = type;
    nameLabel_->setString(equipmentTypeName(type));
    if (typeIcon_)
        typeIcon_->removeFromParent(true);
    typeIcon_ = NodeFactory::getInstance()->createSprite(equipmentTypeTextureName(type));
    typeIcon_->setOpacity(kSlotIconOpacity);
    typeIcon_->setPosition(getContentSize().width / 2 - 1, getContentSize().height / 2 + 1);
    addChild(typeIcon_, 990);
}

void EquippedCellNode::setItem(EquipmentItem item) {
    BaseInventoryCellNode::setItem(item);
    const bool filled = getItem() != EquipmentItem::none;
    // Runs even when the base found the item unchanged, so setting none on an empty slot simply
    // writes the type's name again.
    nameLabel_->setString(filled ? equipmentItemName(getItem()) : equipmentTypeName(type_));
    if (typeIcon_)
        typeIcon_->setVisible(!filled);
}

void EquippedCellNode::setSelected(bool selected) {
    BaseInventoryCellNode::setSelected(selected);
    BaseScene* scene = BaseScene::sceneOf(this);
    // A slot outside a scene is still marked as selected, but has nowhere to show a tip.
    if (!selected || !scene)
        return;
    SetTipNode* tip = SetTipNode::create();
    tip->setItem(
        getItem(),
        [this](BaseTipNode* shown) {
            // Looked up when the button is pressed, so the owner may set or replace the callback
            // after the tip has opened.
            if (tipButtonCallback)
                tipButtonCallback(shown);
        },
        false);
    // getPosition() is in the parent's coordinates, so the parent does the conversion.
    const engine::Vec2 world = getParent()->convertToWorldSpace(getPosition());
    // The slot's centre is half a cell above its lower edge, so a tip centred on this point has
    // its top a tenth of a cell below the slot.
    const float below = tip->getContentSize().height / 2 + 0.6f * GAME::OBJECT_SIZE;
    scene->showTipNode(tip, {world.x, world.y - below}, {}, nullptr);
}
