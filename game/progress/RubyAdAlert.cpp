/*
 * Builds the alert that offers more lives or another go at a lost level, and routes its buttons to
 * callbacks the owner sets. Creation makes the parts both kinds share, with empty texts and a
 * hidden ad button; setType must follow to fill in the texts, price and picture and to add what
 * only one kind has. Every press then passes through one guarded helper that hands the alert
 * itself to the callback. While it lives, the alert hears from the ad manager, which can show or
 * hide the ad button, and in the lives kind also from the lives manager, which drives the
 * countdown and closes it.
 */
#include "game/progress/RubyAdAlert.h"

#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/app/TimeUtils.h"
#include "game/app/Widgets.h"
#include "game/play/GamePlayManager.h"
#include "game/play/GameScene.h"
#include "game/progress/EquipmentManager.h"
#include "game/progress/LivesManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AdManager.h"

namespace {

constexpr float kWidth = SIZE::ALERT_WIDTH;
constexpr float kBorder = POS::BORDER_OFFSET;
constexpr float kShadow = POS::SHADOW_OFFSET;
// The height between the title and the picture of a failed level, around the reasons' line.
constexpr float kFailureRoom = 24;
// How far a long rubies-button title keeps from the button's round left end.
constexpr float kTitleEndRoom = 12;
// The rubies-button title's shadow reaches this far right of its letters.
constexpr float kTitleShadow = 1;
// The gap between the rubies-button title's shadow and the price's circle.
constexpr float kPriceRoom = 3;

// The single test behind every choice between the two kinds; any value other than levelFailed is
// treated as the lives offer.
bool failed(RubyAdAlertType type) {
    return type == RubyAdAlertType::levelFailed;
}

}  // namespace

std::string rubyAdAlertTypeTitle(RubyAdAlertType type) {
    return LanguageManager::getString(failed(type) ? "GAME_FAILED_TITLE" : "HOME_LIVES_ADD");
}

std::string rubyAdAlertTypeRubyButtonTitle(RubyAdAlertType type) {
    return LanguageManager::getString(failed(type) ? "GAME_FAILED_CONTINUE_FOR_RUBY" : "HOME_LIVES_FOR_RUBY");
}

std::string rubyAdAlertTypeAdInfo(RubyAdAlertType type) {
    return LanguageManager::getString(failed(type) ? "GAME_FAILED_CONTINUE_FOR_AD" : "HOME_LIVES_FOR_AD");
}

// A lost level's price is asked from the game play manager at each call, while full lives have a
// fixed one. The alert shows the amount read when setType ran.
int rubyAdAlertTypeRubyPrice(RubyAdAlertType type) {
    return failed(type) ? GamePlayManager::getInstance()->increaseLimitPrice() : RUBY_PRICE::FULL_LIVES;
}

TextureName rubyAdAlertTypeCenterTextureName(RubyAdAlertType type) {
    return failed(type) ? TextureName::alertCharacterHeadSad : TextureName::nodeLife;
}

RubyAdAlert* RubyAdAlert::create() {
    return engine::createInitialized<RubyAdAlert>();
}

// Both managers keep a plain pointer to the alert, so it has to leave their lists before it is
// gone. The lives manager is only approached when setType registered with it.
RubyAdAlert::~RubyAdAlert() {
    AdManager::getInstance()->removeListener(this);
    if (listeningLives)
        LivesManager::getInstance()->removeListener(this);
}

bool RubyAdAlert::init() {
    if (!BaseAlert::init())
        return false;
    setupUI();
    AdManager::getInstance()->addListener(this);
    return true;
}

void RubyAdAlert::setupUI() {
    moneyType = MoneyType::ruby;
    setContentSize({kWidth, 180});
    showCancelButton();

    infoLabel = labelCreateShadowed("", 16);
    infoLabel->setPosition({kWidth / 2, 45});
    addChild(infoLabel, 1010);

    setupRubyButton();
    setupAdButton();
}

void RubyAdAlert::setupRubyButton() {
    rubyButton = NodeFactory::getInstance()->createBaseButton(TextureName::rubyAdAlertRubyButton);
    rubyButton->addClickEventListener([this](engine::Ref*) { call(rubyCallback); });
    rubyButton->setTitle("", 14, engine::Color3B{255, 255, 255});
    rubyButton->getTitleLabel()->enableShadow(COLOR::TEXT_SHADOW, {kTitleShadow, -kTitleShadow}, 0);
    rubyButton->setPosition({kWidth / 2, 2 * kBorder});
    addChild(rubyButton);

    const engine::Size size = rubyButton->getContentSize();
    priceBadge = engine::Node::create();
    // This place near the right end is kept only for long titles; setType moves the badge next to
    // a short one.
    priceBadge->setPosition({size.width - 10 - kBorder - kShadow, size.height / 2});
    priceCircle = NodeFactory::getInstance()->createSprite(TextureName::rubyAdAlertRubyCountCircle);
    priceCircle->setPosition({kShadow, -kShadow});
    priceBadge->addChild(priceCircle, 1000);
    priceLabel = NodeFactory::getInstance()->createLabel("", 14);
    priceLabel->setAnchorPoint({0.5f, 0.5f});
    priceLabel->setTextColor(engine::Color4B(20, 116, 213, 255));
    priceBadge->addChild(priceLabel, 1010);
    auto* ruby = NodeFactory::getInstance()->createSprite(TextureName::actionRubyFly);
    ruby->setPosition({10, 10});
    priceBadge->addChild(ruby, 1020);
    auto* tilted = NodeFactory::getInstance()->createSprite(TextureName::actionRubyFly);
    tilted->setRotation(45);
    tilted->setPosition({15, 0});
    priceBadge->addChild(tilted, 1015);
    rubyButton->addChild(priceBadge);
}

void RubyAdAlert::setupAdButton() {
    adButton = NodeFactory::getInstance()->createBaseButton(TextureName::rubyAdAlertAdButton);
    adButton->addClickEventListener([this](engine::Ref*) { call(adCallback); });
    adButton->setPosition({kBorder, 54});
    // Hidden until setType runs, because whether an ad may be offered depends on the kind.
    adButton->setVisible(false);
    addChild(adButton);
    adBubble = InfoBubbleNode::create();
    adBubble->addToNode(adButton);
    adBubble->setVisible(false);
    nodeCallBlock(adBubble, 0.25f, [bubble = adBubble] { bubble->setVisible(true); });
    // One pulse takes 2.5 seconds: 0.25 growing, 0.25 shrinking back and 2 at rest.
    adButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.1f), engine::ScaleTo::create(0.25f, 1.0f),
                                 engine::Delay::create(2))));
}

// Call it once, after init: it adds the picture and the kind's own nodes as new children and does
// not replace earlier ones.
void RubyAdAlert::setType(RubyAdAlertType value) {
    type = value;
    // Has to be set before refreshAdButton below, which returns early without it and would leave
    // the ad button hidden.
    typed = true;
    setTitle(rubyAdAlertTypeTitle(type));
    rubyButton->setTitleText(rubyAdAlertTypeRubyButtonTitle(type));
    priceLabel->setString(std::to_string(rubyAdAlertTypeRubyPrice(type)));

    centrePicture = NodeFactory::getInstance()->createSprite(rubyAdAlertTypeCenterTextureName(type));
    centrePicture->setPosition({kWidth / 2, 90});
    addChild(centrePicture, 1000);

    if (failed(type)) {
        EquipmentManager* equipment = EquipmentManager::getInstance();
        // The free continue needs both a wholly worn set with this bonus, since the value is 0
        // otherwise, and its waiting time to be over. When either is missing setBonusButton stays
        // null.
        if (equipment->getCurrentSetBonusValueOfType(SetBonusType::CONTINUE_LEVEL) > 0 &&
            equipment->isContinueLevelReady()) {
            setBonusButton =
                NodeFactory::getInstance()->createBaseButton(TextureName::rubyAdAlertSetBonusButton);
            setBonusButton->setPosition({kWidth - kBorder, 54});
            setBonusButton->addClickEventListener([this](engine::Ref*) { call(setBonusCallback); });
            addChild(setBonusButton);
            InfoBubbleNode* bubble = InfoBubbleNode::create();
            bubble->setText(LanguageManager::getString("GAME_FAILED_CONTINUE_FOR_SET_BONUS"));
            bubble->addToNode(setBonusButton);
        }
        infoLabel->setString(LanguageManager::getString("GAME_FAILED_DO_NOT_GIVE_UP"));
    } else {
        LivesManager::getInstance()->addListener(this);
        listeningLives = true;
        // A fixed 0 over the heart is enough, because any change of the lives count closes the
        // alert.
        auto* zero = labelCreateShadowed("0", 26);
        zero->setPosition(centrePicture->getPosition());
        addChild(zero, 1010);
        // Filled in at once, since the first timeChanged may be up to a second away.
        infoLabel->setString(TimeUtils::minSecString(LivesManager::getInstance()->getTime()));
    }

    const engine::Size size = rubyButton->getContentSize();
    engine::Label* title = rubyButton->getTitleLabel();
    const float titleWidth = title->getContentSize().width;
    // From the end of the title's letters to the middle of the price badge.
    const float toBadge = kTitleShadow + kPriceRoom + priceCircle->getContentSize().width / 2 - kShadow;
    // A title under 55% of the button's width stays where it is and the badge follows it. With a
    // circle 30 wide and a shadow offset of 2, the badge's middle lies 1 + 3 + 15 - 2 = 17 past
    // the letters; the offset is taken off because the circle sits that far right of the badge's
    // origin.
    if (titleWidth < 0.55f * size.width) {
        priceBadge->setPosition({title->getPositionX() + titleWidth / 2 + toBadge, title->getPositionY()});
    } else {
        // A longer title works the other way round: the badge keeps its place and the title ends
        // toBadge before it. Anchoring at the right edge holds that end still whatever width the
        // title is fitted to.
        const float titleEnd = priceBadge->getPositionX() - toBadge;
        title->setAnchorPoint({1, 0.5f});
        title->setHorizontalAlignment(engine::TextHAlignment::Right);
        title->setPosition({titleEnd, size.height / 2});
        // Between the button's round left end and the price.
        labelFitWidth(title, titleEnd - kTitleEndRoom);
    }
    refreshAdButton();
    adBubble->setText(rubyAdAlertTypeAdInfo(type));
}

void RubyAdAlert::setInfoText(const std::string& text) {
    failureLabel = labelCreateShadowed(text, 14);
    failureLabel->setWidth(kWidth - 10);
    failureLabel->setPosition({kWidth / 2 - 1.5f * kShadow, 135});
    // One reason a line: two or more are drawn smaller to keep between the title and the picture.
    const float height = failureLabel->getContentSize().height;
    // Text 36 high, for example, is scaled by 24 / 36, about 0.67, while text of 24 or less keeps
    // its size.
    if (height > kFailureRoom)
        failureLabel->setScale(kFailureRoom / height);
    addChild(failureLabel);
}

bool RubyAdAlert::adButtonAllowed() const {
    if (!AdManager::getInstance()->isAvailableRewarded())
        return false;
    if (!failed(type))
        return true;
    // A lost level gets one ad continue per scene, as recorded by adContinueUsed. When the current
    // scene is not a GameScene, or there is none, the ad is allowed.
    auto* scene = dynamic_cast<GameScene*>(GamePlayManager::getInstance()->gameScene);
    return scene == nullptr || !scene->adContinueUsed;
}

void RubyAdAlert::refreshAdButton() {
    // Ad news can arrive before setType, when type still holds its default and would give the
    // answer for the wrong kind.
    if (!typed)
        return;
    adButton->setVisible(adButtonAllowed());
}

void RubyAdAlert::adReceived() {
    refreshAdButton();
}

void RubyAdAlert::timeChanged(int seconds) {
    infoLabel->setString(TimeUtils::minSecString(seconds));
}

// Any change counts, including a life that came back by itself, as the offer was made for a count
// of 0.
void RubyAdAlert::livesCountChanged(int) {
    close();
}

void RubyAdAlert::continueForRuby() {
    call(rubyCallback);
}

// Presses are dropped once closing has begun or while acceptsPress refuses them, so a callback is
// not run for an alert on its way out.
void RubyAdAlert::call(const Callback& callback) {
    if (callback && !closed && acceptsPress())
        callback(this);
}

void RubyAdAlert::close() {
    if (closed)
        return;
    // Set before the base class closes, so that a lives change or a press arriving during the
    // closing finds the alert already closed.
    closed = true;
    MoneyAlert::close();
}
