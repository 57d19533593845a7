/*
 * Builds an alert from a column of action entries, icons with titles or plain text, and passes
 * presses on to actionCallback. setupTitleAndItems sizes the alert and creates the entries; each
 * carries its action in its tag, which presses and later look-ups read back. A ruby flight
 * disables the menu and holds off closing until finishRubyFlight, called by a timer or by cleanup,
 * unlocks both and runs the stored callback.
 */
#include "game/app/ActionAlert.h"
#include "game/app/MoneyNode.h"

#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"

namespace {
// The zoom runs on the item and the pulse on its icon, so the two scales combine instead of
// overwriting each other.
constexpr int kZoomActionTag = 9811;
constexpr int kPulseActionTag = 1441;
constexpr float kRowSpacing = 85;
}  // namespace

ActionItem* ActionItem::create() {
    return engine::createInitialized<ActionItem>();
}

bool ActionItem::init() {
    if (!engine::MenuItemSprite::init())
        return false;
    titleLabel_ = NodeFactory::getInstance()->createLabel("", 13);
    labelEnableGameShadow(titleLabel_);
    titleLabel_->setHorizontalAlignment(engine::TextHAlignment::Center);
    titleLabel_->setTextColor(engine::Color4B(255, 255, 255, 255));
    // The high order keeps the title above the images, which are added later by setAction.
    addChild(titleLabel_, 1000);
    return true;
}

void ActionItem::setAction(ActionType action, Callback pressed) {
    setCallback(std::move(pressed));
    setAction(action);
    // Comes after setAction because the pulse runs on the normal image created there.
    addScaleAnimationIfNeeded();
}

void ActionItem::setAction(ActionType action) {
    action_ = action;
    NodeFactory* factory = NodeFactory::getInstance();
    const TextureName icon = actionTypeTextureName(action);
    engine::Sprite* normal = factory->createSprite(icon);
    // A second sprite of the same texture is needed, since each slot holds its own child and only
    // this one is darkened.
    engine::Sprite* disabled = factory->createSprite(icon);
    disabled->setColor(engine::Color3B{100, 100, 100});
    setNormalImage(normal);
    setDisabledImage(disabled);
    const engine::Size size = getContentSize();
    // Setting the images anchored them at the corner, so centring has to follow. The centre anchor
    // also lets the pulse grow evenly around the middle.
    for (engine::Sprite* image : {normal, disabled}) {
        image->setAnchorPoint({0.5f, 0.5f});
        image->setPosition(size.width / 2 + POS::SHADOW_OFFSET, size.height / 2);
    }
    setEnabled(isEnabled());
    titleLabel_->setPosition(size.width / 2, -4.5f);
    setupLocalization();
}

void ActionItem::setupLocalization() {
    titleLabel_->setString(actionTypeName(action_));
}

void ActionItem::zoom(float scale) {
    // A quick press and release would otherwise leave two scale actions working on the item at
    // once.
    stopActionByTag(kZoomActionTag);
    engine::Action* action = engine::ScaleTo::create(0.1f, scale);
    action->setTag(kZoomActionTag);
    runAction(action);
}

void ActionItem::selected() {
    if (!isEnabled())
        return;
    // Skips the sprite version, which would only choose the images again: this class sets no
    // selected image and shows the press by zooming.
    engine::MenuItem::selected();
    zoom(1 + UI::BUTTON_ZOOM_SCALE);
}

void ActionItem::unselected() {
    if (!isEnabled())
        return;
    engine::MenuItem::unselected();
    zoom(1);
}

void ActionItem::addScaleAnimationIfNeeded() {
    engine::Node* icon = getNormalImage();
    // The running pulse is looked for on the icon itself, so a second call adds none, while a
    // replaced icon counts as having none.
    if (!actionTypeScaleAnimation(action_) || !icon || icon->getActionByTag(kPulseActionTag))
        return;
    // One round takes 2.5 seconds: a quarter second up, a quarter down and 2 at rest.
    engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.25f, 1.1f), engine::ScaleTo::create(0.25f, 1), engine::Delay::create(2)));
    pulse->setTag(kPulseActionTag);
    icon->runAction(pulse);
}

ActionAlert* ActionAlert::create() {
    return engine::createInitialized<ActionAlert>();
}

bool ActionAlert::init() {
    if (!MoneyAlert::init())
        return false;
    showCancelButton();
    return true;
}

void ActionAlert::setupTitleAndItems(const std::string& title, const std::vector<ActionType>& actions,
                                     engine::Node* topNode) {
    topNode_ = topNode;
    actions_ = actions;
    const float count = static_cast<float>(actions.size());
    // The extra 10 is the gap around the top node and is left out when there is none.
    const float topHeight = topNode ? topNode->getContentSize().height + 10 : 0;
    setContentSize(
        {SIZE::ALERT_WIDTH, topHeight + titleHeight() + 10 + (ActionItem::getHeight() + 10) * count});
    const engine::Size size = getContentSize();

    std::vector<engine::MenuItem*> items;
    for (size_t i = 0; i < actions.size(); ++i) {
        engine::MenuItem* item = createMenuItem(actions[i]);
        // The first action gets the highest row: three actions lie at 217.5, 132.5 and 47.5 in the
        // menu's space.
        const float y = kRowSpacing * count - 37.5f - kRowSpacing * static_cast<float>(i);
        item->setPosition(0, y);
        menuItems_.emplace_back(item);
        items.push_back(item);
        // The menu itself sits 10 above the alert's bottom, so the same 10 turns the row's y into
        // the alert's space.
        highlightPos({size.width / 2, y + 10});
    }
    menu_ = engine::Menu::createWithArray(items);
    menu_->setPosition(size.width / 2, 10);
    addChild(menu_, 1000);
    setTitle(title);
    if (topNode) {
        // The middle of the strip reserved by topHeight, below the title; it suits a node anchored
        // at its centre.
        const engine::Vec2 position(size.width / 2,
                                    size.height - titleHeight() - 10 - topNode->getContentSize().height / 2);
        topNode->setPosition(position);
        addChild(topNode);
        highlightPos(position);
    }
}

engine::MenuItem* ActionAlert::createMenuItem(ActionType action) {
    // One handler serves every entry, as the action is found from the sender's tag.
    auto pressed = [this](engine::Ref* sender) { actionPressed(sender); };
    // Actions without an icon become plain text entries.
    if (actionTypeTextureName(action) != TextureName::none) {
        ActionItem* item = ActionItem::create();
        item->setAction(action, pressed);
        item->setTag(static_cast<int>(action));
        return item;
    }
    engine::MenuItemLabel* item =
        engine::MenuItemLabel::create(labelCreateShadowed(actionTypeName(action), 16), pressed);
    item->setTag(static_cast<int>(action));
    return item;
}

void ActionAlert::actionPressed(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    // Menus that stay open (the hints for rubies) act again on a later press only.
    if (!item || !acceptsPress())
        return;
    SoundManager::getInstance()->playSound(SoundType::actionItemTouch);
    // The tag is read at press time, so an entry altered by changeAction reports its new action.
    if (actionCallback)
        actionCallback(this, static_cast<ActionType>(item->getTag()));
}

// Alters icon entries only; text entries are passed over. The tag and the item's own action must
// change together, since presses go by the tag and the title by the action. The press callback
// stays as it was.
void ActionAlert::changeAction(ActionType from, ActionType to) {
    for (const auto& entry : menuItems_) {
        auto* item = dynamic_cast<ActionItem*>(entry.get());
        if (!item || item->getTag() != static_cast<int>(from))
            continue;
        item->setTag(static_cast<int>(to));
        item->setAction(to);
    }
}

// Returns false for any other action and changes nothing, so the caller can handle it. Pressing
// soundOff, for example, turns sound on and makes the entry soundOn.
bool ActionAlert::switchSoundSetting(ActionType action) {
    const bool sound = action == ActionType::soundOn || action == ActionType::soundOff;
    const bool music = action == ActionType::musicOn || action == ActionType::musicOff;
    if (!sound && !music)
        return false;
    // An entry shows the present state: pressing it turns that state over.
    const bool turnOn = action == ActionType::soundOff || action == ActionType::musicOff;
    SoundManager* sounds = SoundManager::getInstance();
    if (sound) {
        sounds->setSoundOn(turnOn);
        changeAction(action, turnOn ? ActionType::soundOn : ActionType::soundOff);
    } else {
        sounds->setMusicOn(turnOn);
        changeAction(action, turnOn ? ActionType::musicOn : ActionType::musicOff);
    }
    return true;
}

// The item's position is in its parent's space, so the parent converts it. If several entries
// share the action, the last one counts; if none has it, a default point is returned.
engine::Vec2 ActionAlert::entryWorldPosition(ActionType action) const {
    engine::Vec2 position;
    for (const auto& item : menuItems_) {
        if (item->getTag() == static_cast<int>(action) && item->getParent())
            position = item->getParent()->convertToWorldSpace(item->getPosition());
    }
    return position;
}

void ActionAlert::showRubyFlyAnimation(ActionType action, int count, std::function<void()> callback) {
    if (menu_)
        menu_->setEnabled(false);
    // A second flight lands with the first.
    std::function<void()> earlier = std::move(rubyFlightCallback_);
    // The wrapper is a non-empty function even when no callback was given, so rubyFlightCallback_
    // also marks that a flight is under way.
    rubyFlightCallback_ = [earlier = std::move(earlier), callback = std::move(callback)] {
        if (earlier)
            earlier();
        if (callback)
            callback();
    };
    setInProgress(true);
    // Started before the parent is checked, so the callback doesn't depend on an animation being
    // shown. When flights overlap, the first timer runs both callbacks and the second finds
    // nothing left to do.
    nodeCallBlock(this, TIME::ALERT_FLY_ANIMATION_DURATION, [this] { finishRubyFlight(); });
    engine::Node* parent = getParent();
    MoneyNode* panel = getMoneyNode();
    if (!parent)
        return;
    engine::Vec2 target;
    if (panel) {
        const engine::Size size = panel->getContentSize();
        target = parent->convertToWorldSpace(panel->getPosition()) +
                 engine::Vec2(size.width * 0.25f, size.height * 0.5f);
    }
    const engine::Vec2 source = entryWorldPosition(action);
    // Entry and panel have different parents, so both points pass through world space into the
    // space of the alert's parent.
    showFlyAnimation(TextureName::actionRubyFly, count, parent->convertToNodeSpace(source),
                     parent->convertToNodeSpace(target));
}

void ActionAlert::finishRubyFlight() {
    std::function<void()> callback = std::move(rubyFlightCallback_);
    // Cleared before the callback runs, because close refuses while it is set and the callback may
    // want to close the alert. A moved-from function isn't certain to be empty, hence the explicit
    // null.
    rubyFlightCallback_ = nullptr;
    if (!callback)
        return;
    // Unlocking comes before the callback, so a new flight started there keeps its own lock.
    if (menu_)
        menu_->setEnabled(true);
    setInProgress(false);
    callback();
}

void ActionAlert::close() {
    // Not while rubies are on their way to the panel.
    if (rubyFlightCallback_)
        return;
    MoneyAlert::close();
}

void ActionAlert::cleanup() {
    // Taken away mid-flight: the reward is still credited.
    finishRubyFlight();
    MoneyAlert::cleanup();
}

// Unlike the ruby flight, this locks neither the menu nor closing. The target is taken in world
// coordinates.
void ActionAlert::showHintFlyAnimation(ActionType action, HintType hint, engine::Vec2 target, int count,
                                       std::function<void()> callback) {
    // Set up before the parent check, so a missing parent costs only the animation.
    nodeCallBlock(this, TIME::ALERT_FLY_ANIMATION_DURATION, std::move(callback));
    engine::Node* parent = getParent();
    if (!parent)
        return;
    showFlyAnimation(hintTypeActionFlyTextureName(hint), count,
                     parent->convertToNodeSpace(entryWorldPosition(action)),
                     parent->convertToNodeSpace(target));
}

// Icon entries know their action, while text entries have it only in their tag. Setting the string
// also refits a text entry's size to the new wording.
void ActionAlert::setupLocalization() {
    for (const auto& entry : menuItems_) {
        if (auto* item = dynamic_cast<ActionItem*>(entry.get())) {
            item->setupLocalization();
        } else if (auto* text = dynamic_cast<engine::MenuItemLabel*>(entry.get())) {
            text->setString(actionTypeName(static_cast<ActionType>(text->getTag())));
        }
    }
}
