/*
 * Builds a menu item from a scroll sprite with a label over it and animates its scale on press and
 * release. create gives it no image and an empty label, so setItem must follow to supply the
 * topic, the callback and the picture.
 */
#include "game/home/RuleMenuItem.h"

#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"

namespace {
constexpr float kLabelSize = 24;
constexpr float kScaleDuration = 0.1f;
}  // namespace

RuleMenuItem* RuleMenuItem::create() {
    return engine::createInitialized<RuleMenuItem>();
}

bool RuleMenuItem::init() {
    if (!MenuItemSprite::init())
        return false;
    setupUI();
    return true;
}

void RuleMenuItem::setupUI() {
    setAnchorPoint({0.5f, 0.5f});
    label = labelCreateShadowed("", kLabelSize);
    addChild(label, 1000);
}

void RuleMenuItem::setItem(RuleItem value, Callback callback) {
    item = value;
    setCallback(std::move(callback));
    engine::Sprite* scroll = NodeFactory::getInstance()->createSprite(TextureName::rulesScrollFolded);
    setNormalImage(scroll);
    // Read after the image is set, since the scroll and the label are both centred by this size.
    const engine::Size size = getContentSize();
    scroll->setAnchorPoint({0.5f, 0.5f});
    scroll->setPosition({size.width / 2, size.height / 2});
    label->setString(ruleItemName(value));
    label->setPosition({size.width / 2 + POS::SHADOW_OFFSET, size.height / 2 + POS::SHADOW_OFFSET});
    setEnabled(true);
}

void RuleMenuItem::selected() {
    if (!isEnabled())
        return;
    MenuItemSprite::selected();
    scaleTo(1 + UI::BUTTON_ZOOM_SCALE);
}

void RuleMenuItem::unselected() {
    if (!isEnabled())
        return;
    MenuItemSprite::unselected();
    scaleTo(1);
}

void RuleMenuItem::scaleTo(float scale) {
    // A quick tap can release within the 0.1 seconds of the press scaling; stopping that first
    // keeps two scale actions from working against each other. The tag leaves other actions
    // running.
    stopActionByTag(SCALE_ACTION_TAG);
    engine::Action* action = engine::ScaleTo::create(kScaleDuration, scale);
    action->setTag(SCALE_ACTION_TAG);
    runAction(action);
}
