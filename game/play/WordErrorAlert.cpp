/*
 * Builds the word-error panel and drives it through its states. The owner picks a state with
 * setState(), calls shown() once the panel has arrived and setHiding() when it leaves; a touch
 * inside the panel or a press of the add button reports back through the two callbacks. The state
 * alone decides both texts and whether the button shows, while the hiding flag decides whether
 * touches count.
 */
#include "game/play/WordErrorAlert.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/words/LanguageManager.h"

namespace {

constexpr float kPanelHeight = 60;
constexpr int kLabelZOrder = 1000;

engine::Label* makeLabel(float size, engine::Vec2 position) {
    engine::Label* label = labelCreateShadowed("", size);
    label->setWidth(SIZE::ALERT_WIDTH);
    label->setPosition(position);
    return label;
}

}  // namespace

WordErrorAlert* WordErrorAlert::create() {
    return engine::createInitialized<WordErrorAlert>();
}

WordErrorAlert::~WordErrorAlert() {
    // The listener's handler captures this panel, so the dispatcher must not keep it after the
    // panel is gone. The check skips a listener that is no longer registered.
    if (touchListener && touchListener->isRegistered())
        engine::Director::getInstance()->getTouchDispatcher()->removeListener(touchListener.get());
}

bool WordErrorAlert::init() {
    if (!BaseAlert::init())
        return false;
    setupUI();
    return true;
}

void WordErrorAlert::setupUI() {
    backgroundColor = AlertBackgroundColor::wordError;
    setContentSize({SIZE::ALERT_WIDTH, kPanelHeight});

    const float centreX = SIZE::ALERT_WIDTH / 2 - POS::SHADOW_OFFSET;
    textLabel = makeLabel(20, {centreX, 33});
    addChild(textLabel, kLabelZOrder);
    infoLabel = makeLabel(12, {centreX, 19.2f});
    addChild(infoLabel, kLabelZOrder);

    addButton = NodeFactory::getInstance()->createBaseButton(TextureName::buttonBuy);
    const engine::Size buttonSize = addButton->getContentSize();
    addButton->setPosition({SIZE::ALERT_WIDTH - 0.44f * buttonSize.width, 0.2f * buttonSize.height});
    addButton->addClickEventListener([this](engine::Ref*) { addWord(); });
    addButton->setTitle(LanguageManager::getString("BUTTON_ADD"), 12, engine::Color3B{255, 255, 255});
    engine::Label* title = addButton->getTitleLabel();
    title->setPosition(title->getPosition() + engine::Vec2(-POS::SHADOW_OFFSET, POS::SHADOW_OFFSET));
    title->enableShadow(COLOR::TEXT_SHADOW, {1, -1}, 0);
    // Hidden until a state that offers the button makes it visible through setState().
    addButton->setVisible(false);
    addChild(addButton);

    touchListener = engine::TouchListener::create();
    // A touch that touchBegan() accepts is swallowed and does not go on to the listeners behind; a
    // refused one passes through.
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](const engine::Touch& touch) { return touchBegan(touch); };
    engine::Director::getInstance()->getTouchDispatcher()->addListener(touchListener.get(), this);
}

bool WordErrorAlert::touchBegan(const engine::Touch& touch) {
    if (hiding)
        return false;
    // The bounding box is expressed in the parent's space, so the touch is converted to that space
    // and not to the panel's own.
    const engine::Vec2 local =
        getParent() ? getParent()->convertToNodeSpace(touch.getLocation()) : touch.getLocation();
    if (!getBoundingBox().containsPoint(local))
        return false;
    // Without a callback nothing could close the panel, so the touch is left to others.
    if (!closeCallback)
        return false;
    // Cleared before the callback, so that a close handler asking getWordSentDelay() gets false
    // and a touch closes without the extra wait.
    wordSent = false;
    closeCallback();
    return true;
}

void WordErrorAlert::setState(WordErrorState value) {
    state = value;
    textLabel->setString(wordErrorStateText(value));
    infoLabel->setString(wordErrorStateInfo(value));
    addButton->setVisible(wordErrorStateShowAddButton(value));
    // Setting any state makes the panel touchable again, even if it was on its way out.
    hiding = false;
}

void WordErrorAlert::shown() {
    // Only an unknown word moves on. The other states stay as they are, and a second call changes
    // nothing because the state has already advanced.
    if (state == WordErrorState::wrongWord)
        setState(WordErrorState::wrongWordAddOffered);
}

void WordErrorAlert::addWord() {
    if (addWordCallback)
        addWordCallback();
    // The callback has run by now, so it still saw the earlier state. This change replaces the
    // text with the thanks and hides the button, which prevents a second press from sending the
    // word again.
    setState(WordErrorState::wordSent);
    wordSent = true;
}
