/*
 * Builds a currency panel in two stages: init lays out the background, an empty count label and
 * the plus sign, then setType adds the icon, fills in the count and registers the touch listener.
 * The number comes from MoneyManager and is copied into count_, which is where refreshAnimated
 * starts counting. Assigning the public callback field triggers nothing by itself, so onEnter
 * works out the plus sign's visibility again. The shine is started there too and needs the icon,
 * so the type has to be set before the panel enters the screen.
 */
#include "game/app/MoneyNode.h"

#include <algorithm>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/MoneyManager.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"

namespace {
constexpr float kCountX = 0.6f;
// The clear space kept between the icon and the count.
constexpr float kCountGap = 2;
}  // namespace

MoneyNode* MoneyNode::create() {
    return engine::createInitialized<MoneyNode>();
}

bool MoneyNode::init() {
    if (!BaseNode::init())
        return false;
    NodeFactory* factory = NodeFactory::getInstance();
    backgroundSprite_ = factory->createSprite(TextureName::moneyPanel);
    // The panel takes the size of its background picture; the places of the label, plus sign and
    // icon and the touch area all derive from it.
    const engine::Size size = backgroundSprite_->getContentSize();
    setContentSize(size);
    backgroundSprite_->setPosition(size.width / 2, size.height / 2);
    addChild(backgroundSprite_, kBackgroundZOrder);

    countLabel_ = factory->createLabel("", 16);
    countLabel_->setTextColor(engine::Color4B(82, 49, 24, 255));
    countLabel_->setHorizontalAlignment(engine::TextHAlignment::Center);
    countLabel_->setPosition(kCountX * size.width, 0.55f * size.height);
    addChild(countLabel_, 1000);

    plusSprite_ = factory->createSprite(TextureName::plusButton);
    plusSprite_->setScale(0.5f);
    plusSprite_->setPosition(0.9f * size.width, 0.2f * size.height);
    addChild(plusSprite_, 1000);
    return true;
}

void MoneyNode::setType(MoneyType type) {
    type_ = type;
    const engine::Size size = getContentSize();
    iconSprite_ = NodeFactory::getInstance()->createSprite(moneyTypeTextureName(type));
    // Half the icon's width plus the offset leaves BORDER_OFFSET clear between the panel's left
    // edge and the icon.
    iconSprite_->setPosition(iconSprite_->getContentSize().width / 2 + POS::BORDER_OFFSET, size.height / 2);
    addChild(iconSprite_, -190);
    // Runs after iconSprite_ is set, because placeCountLabel can only keep the count clear of an
    // icon that exists.
    refresh();

    touchListener_ = engine::TouchListener::create();
    touchListener_->setSwallowTouches(true);
    const engine::Size touchSize = size;
    touchListener_->onTouchBegan = [this, touchSize](const engine::Touch& touch) {
        // The panel's position is given in its parent's coordinates, so the touch is converted to
        // that space before the two are compared. The position is read at each touch, so a panel
        // that has slid is hit where it now stands.
        const engine::Vec2 local =
            getParent() ? getParent()->convertToNodeSpace(touch.location) : touch.location;
        const engine::Vec2 origin = getPosition() - getAnchorPointInPoints();
        if (!engine::Rect(origin, touchSize).containsPoint(local))
            return false;
        if (canAddMoney_ && callback) {
            SoundManager::getInstance()->playSound(type_ == MoneyType::coins ? SoundType::coinsNodeTouch
                                                                             : SoundType::rubiesNodeTouch);
            callback();
        }
        // A touch on the panel is claimed even when no action runs, so it does not fall through to
        // what lies behind.
        return true;
    };
    engine::Director::getInstance()->getTouchDispatcher()->addListener(touchListener_.get(), this);
    refreshPlus();
}

void MoneyNode::setCanAddMoney(bool canAddMoney) {
    canAddMoney_ = canAddMoney;
    refreshPlus();
}

// The owner sets the action after the type, so entering the screen looks again.
void MoneyNode::refreshPlus() {
    plusSprite_->setVisible(type_ == MoneyType::ruby && canAddMoney_ && callback);
}

void MoneyNode::refresh() {
    count_ = MoneyManager::getInstance()->getCount(type_);
    countLabel_->setString(std::to_string(count_));
    placeCountLabel(countLabel_->getString());
}

// Puts the widest text in the label only to measure it, then restores the shown one. On a panel
// 100 wide the centre starts at x = 60; with an icon ending at 40 and a text 50 wide, 40 + 2 + 25
// = 67 is larger, so the centre moves to 67.
void MoneyNode::placeCountLabel(const std::string& widest) {
    const std::string shown = countLabel_->getString();
    countLabel_->setString(widest);
    const float halfWidth = countLabel_->getContentSize().width / 2;
    countLabel_->setString(shown);
    float x = kCountX * getContentSize().width;
    if (iconSprite_)
        x = std::max(x, iconSprite_->getBoundingBox().maxX() + kCountGap + halfWidth);
    countLabel_->setPositionX(x);
}

// Makes one text for each value from the shown count to the target, both included: 3 to 6 gives
// "3", "4", "5", "6". The label is placed once, for the last of them, so it does not shift
// sideways while counting.
void MoneyNode::refreshAnimated(float duration) {
    const int target = MoneyManager::getInstance()->getCount(type_);
    std::vector<std::string> texts;
    // Counted in a wider type: a target at the top of the int range must not wrap the loop.
    for (long long value = count_; value <= target; ++value)
        texts.push_back(std::to_string(value));
    // The count only rises here, so its last text is the widest.
    if (!texts.empty())
        placeCountLabel(texts.back());
    labelAnimateChanging(countLabel_, texts, duration, 0);
    // Takes the target at once rather than following the label, so the next animated refresh
    // counts on from there.
    count_ = target;
}

void MoneyNode::onEnter() {
    BaseNode::onEnter();
    refreshPlus();
    startShine();
}

void MoneyNode::startShine() {
    if (!iconSprite_)
        return;
    // The shine is created on the first entry and reused on later ones.
    if (!shineSprite_) {
        shineSprite_ = NodeFactory::getInstance()->createSprite(TextureName::moneyShine);
        shineSprite_->setBlendFunc(engine::BlendFunc::Premultiplied);
        shineSprite_->setScale(kVanishedScale);
        addChild(shineSprite_, 300);
    }
    // Entering again starts the loops afresh rather than stacking them.
    shineSprite_->stopAllActions();
    const engine::Vec2 icon = iconSprite_->getPosition();
    // On a ruby the shine sits up and to the right of the icon's centre by a fifth of its size,
    // and two loops run side by side: a full turn in 10 seconds and a swell and shrink lasting 7.
    // On coins it stays at the centre in a 4-second cycle: 1 up, 1 down, 2 at rest.
    if (type_ == MoneyType::ruby) {
        const engine::Size iconSize = iconSprite_->getContentSize();
        shineSprite_->setPosition(icon + engine::Vec2(0.2f * iconSize.width, 0.2f * iconSize.height));
        shineSprite_->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 360)));
        shineSprite_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(3.5f, 1), engine::ScaleTo::create(3.5f, kVanishedScale))));
    } else {
        shineSprite_->setPosition(icon);
        shineSprite_->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(1, 1),
                                     engine::ScaleTo::create(1, kVanishedScale), engine::Delay::create(2))));
    }
}
