/*
 * Draws tip balloons and runs their life on screen. A balloon sizes itself and builds its
 * background; TipHolderNode takes it in setContentNode, sets touches and dimming by its type, and
 * animates it in. A touch or the balloon's own close leads to closeTip, which plays the vanishing,
 * runs closedCallback and removes the holder. A text balloon needs its text before it is handed
 * over, because its size decides where it is placed.
 */
#include "game/app/TipNodes.h"

#include <cmath>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "game/app/AlertStyle.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseScene.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/app/SafeAreaPlacement.h"
#include "game/app/SoundManager.h"

namespace {
constexpr int kTipZOrder = 1000;
}

bool BaseTipNode::init() {
    if (!BaseNode::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void BaseTipNode::setContentSize(const engine::Size& size) {
    // The height is rounded before the base class stores it, so getContentSize agrees with the
    // strips that are drawn.
    const engine::Size rounded(size.width, backgroundHeightRoundedUp(size.height));
    BaseNode::setContentSize(rounded);
    // A second size replaces the strips instead of stacking another set.
    for (engine::Sprite* strip : strips_)
        strip->removeFromParent(true);
    // The pointers don't own the strips, so they are dropped along with the removed children.
    strips_.clear();
    const BackgroundStrips layout = backgroundStripsForHeight(rounded.height);
    const auto addStrip = [&](TextureName name, float y) {
        engine::Sprite* strip = NodeFactory::getInstance()->createSprite(name);
        strip->setPosition(rounded.width / 2, y);
        addChild(strip, -199);
        strips_.push_back(strip);
    };
    addStrip(TextureName::tipTop, layout.topY);
    addStrip(TextureName::tipBottom, layout.bottomY);
    for (float y : layout.middleYs)
        addStrip(TextureName::tipMiddle, y);
}

void BaseTipNode::close() {
    // dynamic_cast gives null for a missing parent as well as for one of another class; the call
    // then does nothing.
    if (auto* holder = dynamic_cast<TipHolderNode*>(getParent()))
        holder->closeTip();
}

TextTipNode* TextTipNode::create() {
    return engine::createInitialized<TextTipNode>();
}

bool TextTipNode::init() {
    if (!BaseTipNode::init())
        return false;
    textLabel_ = labelCreateShadowed("", 14);
    textLabel_->setVerticalAlignment(engine::TextVAlignment::Center);
    textLabel_->setWidth(SIZE::TIP_WIDTH - 14);
    addChild(textLabel_, 1000);
    return true;
}

void TextTipNode::setText(const std::string& text) {
    textLabel_->setString(text);
    // The label is measured after its string is set, since wrapping decides its height.
    const float height = textLabel_->getContentSize().height + GAME::OBJECT_SIZE / 2;
    setContentSize({SIZE::TIP_WIDTH, height});
    textLabel_->setPosition(SIZE::TIP_WIDTH / 2 - POS::SHADOW_OFFSET, height / 2 + 3 * POS::SHADOW_OFFSET);
}

TipHolderNode* TipHolderNode::create() {
    return engine::createInitialized<TipHolderNode>();
}

bool TipHolderNode::init() {
    if (!BaseNode::init())
        return false;
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    touchListener_ = engine::TouchListener::create();
    touchListener_->onTouchBegan = [this](const engine::Touch&) {
        // While the balloon is still popping in, a touch closes it only if closeOnAnyTouch is set;
        // this keeps a stray tap from dismissing a tip before it can be read.
        if (tip_ && (tip_->closeOnAnyTouch || !animating_))
            closeTip();
        return true;
    };
    engine::Director::getInstance()->getTouchDispatcher()->addListener(touchListener_.get(), this);
    return true;
}

// A null tip leaves the holder as it is. The tip and the background must both be in place before
// animate, which returns early without a tip and moves the dimming layer under the hole. A
// highlight of (0, 0) means no hole.
void TipHolderNode::setContentNode(BaseTipNode* tip, engine::Vec2 position, engine::Vec2 highlight) {
    if (!tip)
        return;
    tip_ = tip;
    highlight_ = highlight;
    touchListener_->setSwallowTouches(tipTypeSwallowTouches(tip->tipType));
    setBackground(tipTypeBackgroundColor(tip->tipType), engine::Size());
    tip->setPosition(tipCentreInSafeArea(position, tip->getContentSize(), BaseScene::safeArea));
    addChild(tip, kTipZOrder);
    animate(true, nullptr);
}

// The callback is used only on the way out; on the way in it is ignored.
void TipHolderNode::animate(bool in, std::function<void()> callback) {
    if (!tip_)
        return;
    const float duration = TIME::ALERT_APPEAR_DURATION;
    animating_ = true;
    nodeCallBlock(this, duration, [this] { animating_ = false; });
    if (!in) {
        tip_->runAction(engine::Sequence::create(engine::ScaleTo::create(duration, kVanishedScale),
                                                 engine::CallBack::create(std::move(callback))));
        return;
    }
    SoundManager::getInstance()->playSound(tipTypeMoveSoundType(tip_->tipType));
    // Starts from the vanished scale so that the balloon isn't seen at full size before it grows.
    tip_->setScale(kVanishedScale);
    nodeScaleAnimations(tip_, ANIMATON::APPEAR_SCALES, duration);
    if (highlight_ == engine::Vec2() || holeClip_)
        return;
    circle_ = engine::DrawNode::create();
    circle_->drawSolidCircle(engine::Vec2(), GAME::OBJECT_SIZE, 32, engine::Color4F(0, 0, 0, 1));
    circle_->setPosition(highlight_);
    holeClip_ = engine::ClippingNode::create(circle_);
    // Inverted clipping draws the dimming everywhere but inside the circle, which makes the circle
    // a hole.
    holeClip_->setInverted(true);
    engine::LayerColor* dimming = takeBackgroundLayer();
    if (dimming) {
        holeClip_->setContentSize(dimming->getContentSize());
        // Leaving its parent could release the last reference to the layer, so one is held until
        // the clip node has taken it over.
        dimming->retain();
        dimming->removeFromParent(false);
        holeClip_->addChild(dimming);
        dimming->release();
    }
    addChild(holeClip_, kBackgroundZOrder);
    const engine::Vec2 corner(BaseScene::safeArea.maxX(), BaseScene::safeArea.maxY());
    // The circle is drawn with radius OBJECT_SIZE, so this scale makes its radius the distance
    // from the origin to the far corner of the safe area: 500 for a corner at (300, 400). The hole
    // then closes in on the highlighted point.
    circle_->setScale(corner.length() / GAME::OBJECT_SIZE);
    circle_->runAction(engine::ScaleTo::create(duration, 1));
}

void TipHolderNode::closeTip() {
    // A second close while the first plays out would restart the vanishing and keep the tip for good.
    if (!tip_ || closing_)
        return;
    // Is never reset, so a holder can't be used again once it has begun to close.
    closing_ = true;
    // An appearance still running would go on changing the scale against the vanishing.
    tip_->stopAllActions();
    animate(false, [this] {
        // The callback may show the next tip or leave the scene; the holder stays alive until it is done.
        engine::RefPtr<TipHolderNode> self(this);
        if (closedCallback)
            closedCallback();
        removeFromParent(true);
    });
}
