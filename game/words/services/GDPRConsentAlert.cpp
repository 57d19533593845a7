/*
 * Builds the dialog that asks a player whether ads may be personalised and passes on the reply.
 * init() lays out the body text and three buttons once the base alert is ready; Learn More opens
 * the policy address, while Yes and No both end in answer(). That method lets just the first reply
 * through to answerCallback, or closes the alert when no callback is set.
 */
#include "game/words/services/GDPRConsentAlert.h"

#include "engine/base/Create.h"
#include "engine/platform/Device.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"

namespace {

constexpr float kAlertHeight = 300;
const char* const kTitle = "Personalize Your ad experience";
const char* const kBody =
    "We care about your privacy and data security. We keep this app free by "
    "showing ads. Can we continue to "
    "use your data to tailor ads for you? You can change your choice anytime "
    "in the app settings(then restart "
    "this app). Our partners will collect data and use a unique identifier on "
    "your device to show ads.";
const engine::Color3B kButtonTitleColor{0, 122, 255};

}  // namespace

GDPRConsentAlert* GDPRConsentAlert::create() {
    return engine::createInitialized<GDPRConsentAlert>();
}

bool GDPRConsentAlert::init() {
    if (!BaseAlert::init())
        return false;
    setupUI();
    return true;
}

void GDPRConsentAlert::setupUI() {
    setContentSize({SIZE::ALERT_WIDTH, kAlertHeight});
    setTitle(kTitle);

    bodyLabel_ = NodeFactory::getInstance()->createLabel(kBody, 14);
    bodyLabel_->setTextColor(engine::Color4B(255, 255, 255, 255));
    bodyLabel_->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Top);
    bodyLabel_->setWidth(SIZE::ALERT_WIDTH - 10);
    // Anchoring at the middle of the top edge pins the text just below the title, so a longer text
    // grows downwards towards the buttons.
    bodyLabel_->setAnchorPoint({0.5f, 1});
    bodyLabel_->setPosition({SIZE::ALERT_WIDTH / 2 - POS::SHADOW_OFFSET, kAlertHeight - titleHeight() - 5});
    labelEnableGameShadow(bodyLabel_);
    addChild(bodyLabel_);

    // The rows are worked out from the top one down, each OBJECT_SIZE + 5 below the last: with an
    // OBJECT_SIZE of 40 the heights would be 130, 85 and 40.
    const float learnMoreY = 3 * GAME::OBJECT_SIZE + 10;
    const float yesY = learnMoreY - (GAME::OBJECT_SIZE + 5);
    const float noY = yesY - (GAME::OBJECT_SIZE + 5);
    learnMoreButton_ = addButton("Learn More", learnMoreY);
    learnMoreButton_->addClickEventListener([](engine::Ref*) {
        // An empty address means the build offers no policy page.
        if (!USER_DATA::PRIVACY_POLICY_URL.empty())
            engine::Device::instance().openUrl(USER_DATA::PRIVACY_POLICY_URL);
    });
    yesButton_ = addButton("Yes, continue to use relevant ads", yesY);
    yesButton_->addClickEventListener([this](engine::Ref*) { answer(true); });
    noButton_ = addButton("No, see ads that are less relevant", noY);
    noButton_->addClickEventListener([this](engine::Ref*) { answer(false); });
}

BaseButton* GDPRConsentAlert::addButton(const std::string& title, float y) {
    BaseButton* button = NodeFactory::getInstance()->createBaseButton(TextureName::gdprConsentAlertButton);
    button->setTitle(title, 16, kButtonTitleColor);
    button->setPosition({SIZE::ALERT_WIDTH / 2 - POS::SHADOW_OFFSET, y});
    addChild(button);
    return button;
}

void GDPRConsentAlert::answer(bool personalised) {
    if (answered_)
        return;
    // Set before the callback runs, so a second tap or a call back into this method cannot report
    // twice. With a callback set, closing the alert is left to it.
    answered_ = true;
    if (answerCallback)
        answerCallback(this, personalised);
    else
        close();
}
