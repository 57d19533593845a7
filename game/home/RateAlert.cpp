/*
 * Runs the rate prompt as a small state machine over one label and two buttons. The press handlers
 * move the step on and refresh rewrites all the texts from it, so a change of step needs a refresh
 * after it. No step leads back to the first question.
 */
#include "game/home/RateAlert.h"

#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"

namespace {

constexpr float kHeight = 100;
constexpr float kTextSize = 14;
constexpr float kTextY = 70;
constexpr float kButtonY = 30.000002f;
constexpr float kButtonTitleSize = 15;
constexpr int kContentZOrder = 1000;
constexpr float kCornerAppearDuration = 0.3f;

}  // namespace

RateAlert* RateAlert::create() {
    return engine::createInitialized<RateAlert>();
}

bool RateAlert::init() {
    if (!BaseAlert::init())
        return false;
    setupUI();
    // The label is created empty, so this gives it and the buttons their first texts; setupUI must
    // have made them by now.
    refresh();
    return true;
}

void RateAlert::setupUI() {
    const float width = SIZE::ALERT_WIDTH;
    setContentSize({width, kHeight});
    textLabel = labelCreateShadowed("", kTextSize);
    // The wrap width leaves 14 points of the alert's width free.
    textLabel->setWidth(width - 14);
    textLabel->setPosition({width / 2, kTextY});
    addChild(textLabel, kContentZOrder);

    NodeFactory* factory = NodeFactory::getInstance();
    yesButton = factory->createBaseButton(TextureName::alertRateButtonYes);
    yesButton->setPosition({width * 0.75f - 2 * POS::SHADOW_OFFSET, kButtonY});
    yesButton->addClickEventListener([this](engine::Ref*) { yesPressed(); });
    addChild(yesButton, kContentZOrder);
    noButton = factory->createBaseButton(TextureName::alertRateButtonNo);
    noButton->setPosition({width * 0.25f, kButtonY});
    noButton->addClickEventListener([this](engine::Ref*) { noPressed(); });
    addChild(noButton, kContentZOrder);
}

void RateAlert::refresh() {
    const engine::Color3B white{255, 255, 255};
    textLabel->setString(rateAlertStateText(state));
    yesButton->setTitle(rateAlertStateYesButtonTitle(state), kButtonTitleSize, white);
    noButton->setTitle(rateAlertStateNoButtonTitle(state), kButtonTitleSize, white);
}

void RateAlert::yesPressed() {
    switch (state) {
        case RateAlertState::INIT: {
            state = RateAlertState::RATE;
            engine::Sprite* corner =
                NodeFactory::getInstance()->createSprite(TextureName::alertRateCornerCharacter);
            // The character starts at the vanished scale and grows to full size in 0.3 seconds.
            corner->setScale(kVanishedScale);
            corner->runAction(engine::ScaleTo::create(kCornerAppearDuration, 1));
            setCornerNode(corner, AlertCornerType::topLeft);
            updatePositions();
            refresh();
            break;
        }
        // The step does not change here and closing is left to the callback; while the prompt
        // stays open, each further press runs it again.
        case RateAlertState::RATE:
            call(rateCallback);
            break;
        case RateAlertState::FEEDBACK:
            call(feedbackCallback);
            break;
    }
}

void RateAlert::noPressed() {
    switch (state) {
        case RateAlertState::INIT:
            state = RateAlertState::FEEDBACK;
            refresh();
            break;
        case RateAlertState::RATE:
        case RateAlertState::FEEDBACK:
            close();
            break;
    }
}

// Passes the prompt itself, so the owner can close it from the callback.
void RateAlert::call(const AlertCallback& callback) {
    if (callback)
        callback(this);
}
