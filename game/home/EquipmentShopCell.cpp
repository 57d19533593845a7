/*
 * Draws one shop row and keeps it in step with its item and shop state. The fixed nodes are built
 * once in setup, while the picture and background are replaced on each redraw. setItem works out
 * the state and calls refreshItem only if something differs, so the table can reuse rows and the
 * shop can refresh them freely. A tap on the buy button is handed to buyCallback; after a
 * successful purchase the shop calls showBuyAnimation, which ends by redrawing the row as owned.
 */
#include "game/home/EquipmentShopCell.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseButton.h"
#include "game/app/BaseScene.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/home/SetTipNode.h"
#include "game/words/LanguageManager.h"

namespace {

constexpr int kContentZOrder = 1000;
constexpr float kTextSize = 12;
// From the card's top down, each clear of the next: title, set, picture, price, and the Buy button resting on
// the same line as the owned sign that replaces it, inside the card.
constexpr float kTitleY = 52.5f;
constexpr float kSetY = 38.5f;
constexpr float kIconY = 4.5f;
// The side of the square that the item's picture is scaled to fit.
constexpr float kIconBox = 49;
constexpr float kPriceY = -27;
constexpr engine::Vec2 kOwnedPosition(-2, -51.2f);
constexpr uint8_t kUnaffordableOpacity = 150;
const engine::Color4B kTitleColour(255, 255, 255, 255);
const engine::Color4B kSetColour(0, 255, 0, 255);
const engine::Color4B kPriceColour(255, 255, 0, 255);

// Starts empty; refreshItem supplies the text.
engine::Label* makeLabel(engine::Color4B colour, engine::Vec2 position) {
    engine::Label* label = labelCreateShadowed("", kTextSize);
    label->setTextColor(colour);
    label->setPosition(position);
    return label;
}

}  // namespace

EquipmentShopCell* EquipmentShopCell::create() {
    return engine::createInitialized<EquipmentShopCell>();
}

engine::Size EquipmentShopCell::cellSize() {
    return {SIZE::ALERT_WIDTH, POS::BORDER_OFFSET + 128};
}

bool EquipmentShopCell::init() {
    if (!engine::TableViewCell::init())
        return false;
    setup();
    return true;
}

void EquipmentShopCell::setup() {
    const engine::Size size = cellSize();
    setContentSize(size);
    contentNode_ = BaseNode::create();
    // The content node's origin is the middle of the row, so the positions above count from the
    // centre and may be negative.
    contentNode_->setPosition(size.width / 2, size.height / 2);
    addChild(contentNode_);

    titleLabel_ = makeLabel(kTitleColour, {-2, kTitleY});
    contentNode_->addChild(titleLabel_, kContentZOrder);
    setLabel_ = makeLabel(kSetColour, {-2, kSetY});
    // A fixed width lets a long set text wrap, and the tighter line height keeps the wrapped lines
    // close together.
    setLabel_->setWidth(115.2f);
    setLabel_->setLineHeight(0.8f * setLabel_->getLineHeight());
    contentNode_->addChild(setLabel_, kContentZOrder);

    NodeFactory* factory = NodeFactory::getInstance();
    setInfoButton_ = factory->createBaseButton(TextureName::inventoryShopCellSetInfo);
    setInfoButton_->setPosition(57.6f, -GAME::OBJECT_SIZE / 2 + 25.6f);
    setInfoButton_->addClickEventListener([this](engine::Ref*) { showSetInfo(); });
    contentNode_->addChild(setInfoButton_, kContentZOrder);

    priceLabel_ = makeLabel(kPriceColour, {-2, kPriceY});
    contentNode_->addChild(priceLabel_, kContentZOrder);

    buyButton_ = factory->createBaseButton(TextureName::buttonBuy);
    buyButton_->addClickEventListener([this](engine::Ref*) {
        // Tested at the click, since the shop sets the callback only after the row is built.
        if (buyCallback)
            buyCallback(this);
    });
    buyButton_->setRaisedTitle(LanguageManager::getString("BUTTON_BUY"), kTextSize);
    ownedSprite_ = factory->createSprite(TextureName::inventoryShopCellOwned);
    ownedSprite_->setPosition(kOwnedPosition);
    ownedSprite_->setVisible(false);
    // Lines up the bottom edges of sign and button whatever their heights: a sign 20 high has its
    // bottom at -51.2 - 10 = -61.2, and a button 30 high is then centred at -46.2.
    const float baseline = kOwnedPosition.y - ownedSprite_->getContentSize().height / 2;
    buyButton_->setPosition(0, baseline + buyButton_->getContentSize().height / 2);
    contentNode_->addChild(buyButton_);
    contentNode_->addChild(ownedSprite_);
}

void EquipmentShopCell::setItem(EquipmentItem item) {
    const EquipmentItemShopState state = equipmentItemShopStateForItem(item);
    // drawn_ forces the first drawing; without it a new row asked for an item and state equal to
    // its starting values would stay blank.
    if (drawn_ && item == item_ && state == state_)
        return;
    item_ = item;
    state_ = state;
    refreshItem();
}

void EquipmentShopCell::refreshItem() {
    drawn_ = true;
    // A reused row must not carry on with an action begun for its former item.
    stopAllActions();
    NodeFactory* factory = NodeFactory::getInstance();
    if (iconSprite_)
        iconSprite_->removeFromParent(true);
    // The texture depends on the state as well as the item, so a change of either needs a new
    // sprite.
    iconSprite_ = factory->createSprite(equipmentItemShopStateIconTextureName(item_, state_));
    const engine::Size picture = iconSprite_->getContentSize();
    // Guards the division against an empty picture. The smaller ratio keeps the whole picture in
    // the box: 98 by 49 gives min(0.5, 1) = 0.5, so it is drawn 49 by 24.5.
    if (picture.width > 0 && picture.height > 0)
        iconSprite_->setScale(std::min(kIconBox / picture.width, kIconBox / picture.height));
    iconSprite_->setPosition(0, kIconY);
    contentNode_->addChild(iconSprite_, kContentZOrder);

    if (backgroundSprite_)
        backgroundSprite_->removeFromParent(true);
    backgroundSprite_ = factory->createSprite(equipmentItemShopStateBackgroundTextureName(item_, state_));
    contentNode_->addChild(backgroundSprite_, kBackgroundZOrder);

    titleLabel_->setString(equipmentItemShopStateName(item_, state_));
    setLabel_->setString(equipmentItemShopStateSetInfo(item_, state_));
    // Green on the green owned card hardly reads; there the set takes the title's colour.
    setLabel_->setTextColor(state_ == EquipmentItemShopState::OWNED ? kTitleColour : kSetColour);
    priceLabel_->setString(equipmentItemShopStatePriceString(item_, state_));
    // Undoes the hiding done by showBuyAnimation.
    priceLabel_->setVisible(true);

    iconSprite_->setOpacity(state_ == EquipmentItemShopState::NOT_ENOUGH_COINS ? kUnaffordableOpacity : 255);
    setInfoButton_->setVisible(state_ != EquipmentItemShopState::LOCKED);
    // The sign may be caught halfway through its pop, so its actions are stopped before the scale
    // goes back to 1.
    ownedSprite_->stopAllActions();
    ownedSprite_->setScale(1);
    ownedSprite_->setVisible(state_ == EquipmentItemShopState::OWNED);
    // An item that is locked or too dear shows neither this button nor the owned sign.
    buyButton_->setVisible(state_ == EquipmentItemShopState::BUYABLE);
}

void EquipmentShopCell::showBuyAnimation() {
    buyButton_->setVisible(false);
    priceLabel_->setVisible(false);
    // Shrunk before it is made visible, so that the sign does not flash at full size ahead of the
    // pop.
    ownedSprite_->setScale(kVanishedScale);
    ownedSprite_->setVisible(true);
    nodeScaleAnimations(ownedSprite_, ANIMATON::APPEAR_SCALES, TIME::EQUIPMENT_SHOP_BUY_ANIMATION_DURATION);
    nodeCallBlock(this, TIME::EQUIPMENT_SHOP_BUY_ANIMATION_DURATION, [this] {
        // Until now state_ keeps its value from before the purchase. It is set directly and
        // refreshItem is called without setItem, so the redraw happens unconditionally.
        state_ = EquipmentItemShopState::OWNED;
        refreshItem();
    });
}

void EquipmentShopCell::showSetInfo() {
    BaseScene* scene = BaseScene::sceneOf(this);
    if (!scene)
        return;
    SetTipNode* tip = SetTipNode::create();
    tip->setItem(item_, nullptr, false);
    // The button's position is in the content node's space, so that node does the conversion.
    const engine::Vec2 button = contentNode_->convertToWorldSpace(setInfoButton_->getPosition());
    // Measured to the tip's centre, hence half its height: with an OBJECT_SIZE of 100 and a tip 80
    // high, d is 60 + 40 = 100, and a button at y 150 in the lower half puts the tip at 250.
    const float d = 0.6f * GAME::OBJECT_SIZE + tip->getContentSize().height / 2;
    const bool lowerHalf = button.y < engine::Director::getInstance()->getVisibleSize().height / 2;
    scene->showTipNode(tip, {button.x, lowerHalf ? button.y + d : button.y - d}, {}, nullptr);
}
