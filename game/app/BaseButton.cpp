/*
 * Adapts the engine's button to the game's look, sound and way of appearing. init() only sets the
 * press zoom; image, title and badge come with later calls, and the badge's nodes are not made
 * until a count other than 0 is shown. Showing and hiding run as actions on the button itself, so
 * a new call can cancel the one before it.
 */
#include "game/app/BaseButton.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"

namespace {
constexpr float kVisibilityAnimationDuration = 0.3f;
}

BaseButton* BaseButton::create() {
    return engine::createInitialized<BaseButton>();
}

// Needed beside BaseButton::create(), which would build a plain button without the slide
// positions.
MovableButton* MovableButton::create() {
    return engine::createInitialized<MovableButton>();
}

bool BaseButton::init() {
    if (!engine::Button::init())
        return false;
    setZoomScale(UI::BUTTON_ZOOM_SCALE);
    return true;
}

void BaseButton::setSprite(engine::Sprite* sprite) {
    // Only the frame is taken from the sprite. Without a sprite or a frame the present images
    // stay.
    engine::SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr;
    if (!frame)
        return;
    setNormalSpriteFrame(frame);
    setDisabledSpriteFrame(frame);
}

void BaseButton::setTitle(const std::string& text, float size, engine::Color3B color) {
    setTitleFontName(FONT::BANGERS);
    setTitleFontSize(size);
    setTitleText(text);
    engine::Label* title = getTitleLabel();
    labelEnableGameShadow(title);
    title->setHorizontalAlignment(engine::TextHAlignment::Center);
    setTitleColor(color);
}

void BaseButton::setRaisedTitle(const std::string& text, float size) {
    setTitle(text, size, engine::Color3B(255, 255, 255));
    engine::Label* title = getTitleLabel();
    title->setPosition(title->getPosition() + engine::Vec2(-POS::SHADOW_OFFSET, POS::SHADOW_OFFSET));
    // Comes after setTitle(), which applies the game's usual shadow, so that this one is set last.
    title->enableShadow(COLOR::TEXT_SHADOW, {1, -1}, 0);
}

void BaseButton::setVisibleAnimated(bool visible) {
    // This also drops the callback of an unfinished hide, which would otherwise hide a button that
    // has just been shown again. Other actions running on the button stop too.
    stopAllActions();
    setVisible(true);
    setEnabled(visible);
    if (visible) {
        setScale(kVanishedScale);
        nodeScaleAnimations(this, ANIMATON::APPEAR_SCALES, kVisibilityAnimationDuration);
        return;
    }
    runAction(engine::Sequence::create(engine::ScaleTo::create(kVisibilityAnimationDuration, kVanishedScale),
                                       engine::CallBack::create([this] {
                                           // The scale is restored once the button is invisible,
                                           // so a later plain setVisible(true) shows it at full
                                           // size.
                                           setVisible(false);
                                           setScale(1);
                                       })));
}

void BaseButton::showBadge(int count) {
    if (count == 0) {
        if (badgeSprite_)
            badgeSprite_->setVisible(false);
        if (badgeLabel_)
            badgeLabel_->setVisible(false);
        return;
    }
    if (!badgeSprite_) {
        // The width is read only on creation: a button 60 wide gets its badge at (55, 5) and the
        // number at (54, 5), and a later resize moves neither.
        const float width = getContentSize().width;
        badgeSprite_ = NodeFactory::getInstance()->createSprite(TextureName::hintBadge);
        badgeSprite_->setPosition(width - 5, 5);
        addChild(badgeSprite_, 9099);
        badgeLabel_ = NodeFactory::getInstance()->createLabel("", 12);
        badgeLabel_->setPosition(width - 6, 5);
        addChild(badgeLabel_, 9100);
    }
    badgeSprite_->setVisible(true);
    badgeLabel_->setVisible(true);
    badgeLabel_->setString(std::to_string(count));
}

void BaseButton::onPressStateChangedToPressed() {
    engine::Button::onPressStateChangedToPressed();
    SoundManager::getInstance()->playSound(SoundType::buttonTouch);
}
