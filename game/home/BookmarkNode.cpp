/*
 * Keeps a tab's picture, icon, scale and z order in step with its type and selection. The shared
 * flow lives in the base class and calls the subclass for the background texture and the icon
 * styling. Raising a tab is always computed from a remembered base z order, so selecting it
 * repeatedly does not push it higher.
 */
#include "game/home/BookmarkNode.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"

namespace {
constexpr float kSelectedScale = 1.1f;
}

bool BookmarkNode::init() {
    if (!BaseNode::init())
        return false;
    setContentSize({GAME::OBJECT_SIZE, GAME::OBJECT_SIZE});
    setAnchorPoint({0.5f, 0.5f});
    // This virtual call belongs in init: during the base constructor the subclass's picture choice
    // could not be reached.
    setBackground(backgroundTexture(false));
    return true;
}

void BookmarkNode::onEnter() {
    BaseNode::onEnter();
    baseZOrder();
}

// Without a parent the current order is returned but not stored, since adding the tab may still
// change it. Once stored, the base no longer follows later changes of the z order.
int BookmarkNode::baseZOrder() {
    // Known once the tab has a parent.
    if (!baseZOrder_ && getParent())
        baseZOrder_ = getLocalZOrder() - (raised_ ? 1 : 0);
    return baseZOrder_.value_or(getLocalZOrder());
}

void BookmarkNode::setType(EquipmentType type) {
    type_ = type;
    if (iconSprite_)
        iconSprite_->removeFromParent(true);
    iconSprite_ = NodeFactory::getInstance()->createSprite(equipmentTypeTextureName(type));
    styleIcon(iconSprite_);
    addChild(iconSprite_);
}

void BookmarkNode::setSelected(bool selected) {
    const bool placed = getParent() != nullptr;
    // Read before the order is changed below. With a base of 5, selecting gives 6, selecting again
    // still gives 6, and deselecting gives 5.
    const int base = baseZOrder();
    selected_ = selected;
    setBackground(backgroundTexture(selected));
    // A tab without a parent changes only its picture and scale; the z order it is added with then
    // counts as its base.
    if (placed) {
        raised_ = selected;
        setLocalZOrder(base + (selected ? 1 : 0));
    }
    setScale(selected ? kSelectedScale : 1);
}

InventoryBookmarkNode* InventoryBookmarkNode::create() {
    return engine::createInitialized<InventoryBookmarkNode>();
}

TextureName InventoryBookmarkNode::backgroundTexture(bool selected) const {
    return selected ? TextureName::inventoryBookmarkSelected : TextureName::inventoryBookmark;
}

void InventoryBookmarkNode::styleIcon(engine::Sprite* icon) const {
    icon->setOpacity(125);
    icon->setPosition(GAME::OBJECT_SIZE / 2 - POS::SHADOW_OFFSET, GAME::OBJECT_SIZE * 0.6f);
}

EquipmentShopBookmarkNode* EquipmentShopBookmarkNode::create() {
    return engine::createInitialized<EquipmentShopBookmarkNode>();
}

TextureName EquipmentShopBookmarkNode::backgroundTexture(bool selected) const {
    return selected ? TextureName::inventoryShopBookbarkBackgroundSelected
                    : TextureName::inventoryShopBookbarkBackground;
}

void EquipmentShopBookmarkNode::styleIcon(engine::Sprite* icon) const {
    icon->setColor(engine::Color3B(0, 0, 0));
    icon->setPosition(GAME::OBJECT_SIZE / 2, GAME::OBJECT_SIZE / 2);
}
