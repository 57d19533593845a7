/*
 * Runs the home screen once it is built: arrival, the idle timer, starting a level, the gift-video
 * button and the exercise reward. Each finished arrival takes a late cloud record, updates the
 * controls, restarts the timer and then asks for the prompts. Controls and the character set the
 * shared touched flag, which the next timer tick uses up instead of starting an idle turn. The
 * gift-video button appears by two paths, the arrival check and the ad listener, and both log it
 * only when it was hidden. The timer and the listener hold the scene's pointer, so the destructor
 * ends both.
 */
#include "game/home/HomeScene.h"

#include <climits>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseAlert.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/GameDataType.h"
#include "game/app/MoneyNode.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/CharacterNode.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/LivesManager.h"
#include "game/progress/LivesNode.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AdManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {
constexpr float kIdleInterval = 5;
constexpr float kShrugDuration = 0.5f;
// Above the panels at 9500, so the rubies stay visible until they land.
constexpr int kFlyingRubyZOrder = 9600;
const char* const IDLE_TIMER_KEY = "idleTimerKey";
}  // namespace

HomeScene* HomeScene::create() {
    return engine::createInitialized<HomeScene>();
}

HomeScene::~HomeScene() {
    engine::Director::getInstance()->getScheduler()->unschedule(IDLE_TIMER_KEY, this);
    AdManager::getInstance()->removeListener(this);
}

// Lives for the whole process and is handed out by reference, so a caller installs a maker by
// assigning to it.
std::function<BaseScene*()>& HomeScene::levelSceneMaker() {
    static std::function<BaseScene*()> maker;
    return maker;
}

// Filled on the first call. setupButtons reads the addresses once to decide whether the feedback
// button shows, so a replacement has to be in place before the scene is created.
HomeLinkAddresses& HomeScene::linkAddresses() {
    static HomeLinkAddresses addresses = HomeLinkAddresses::built();
    return addresses;
}

bool HomeScene::init() {
    if (!BaseScene::init())
        return false;
    sceneType = SceneType::home;
    setupUI();
    setupLocalization();
    // Registered last, because adReceived uses the gift button that setupUI creates.
    AdManager::getInstance()->addListener(this);
    return true;
}

void HomeScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // A cloud record that came after the start-up restore is taken first, so the arrival shows its level.
    if (UserInfoManager::getInstance()->takeLateCloudRecord())
        refreshGameData();
    refreshLevel();
    refreshAdButton();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Runs again whenever a pushed scene pops back, so the old timer goes first and a full
    // interval counts from this arrival.
    scheduler->unschedule(IDLE_TIMER_KEY, this);
    scheduler->schedule([this](float) { showIdleActionIfNeeded(); }, this, kIdleInterval, INT_MAX, 0, false,
                        IDLE_TIMER_KEY);
    showTipsIfNeeded();
    showDailyBonusAlertIfNeeded();
    showRateAlertIfNeeded();
    refreshDailyQuestButton();
}

void HomeScene::onExit() {
    BaseScene::onExit();
    // The tap that led away must not cost the character its first idle turn after the return.
    touched = false;
}

void HomeScene::animate(bool in, std::function<void()> callback) {
    BaseScene::animate(in, std::move(callback));
    if (!in)
        return;
    rubyNode->refresh();
    coinsNode->refresh();
}

void HomeScene::setupLocalization() {
    titleLabel->setString(LanguageManager::getString("GAME_NAME"));
}

void HomeScene::refreshGameData() {
    coinsNode->refresh();
    rubyNode->refresh();
    characterNode->refreshEquipment();
    refreshLevel();
}

void HomeScene::showIdleActionIfNeeded() {
    // A touch costs one tick: with ticks at 15 s and 20 s, a touch at 12 s makes the first only
    // clear the flag, and the character moves at the second.
    if (touched) {
        touched = false;
        return;
    }
    // Not under an alert or a tip, nor while a transition takes the screen away or brings it back.
    if (!isModalShown() && engine::Director::getInstance()->getRunningScene() == this)
        characterNode->showIdleAnimation();
}

void HomeScene::play() {
    if (!LivesManager::getInstance()->canPlay()) {
        livesNode->animateTrying();
        characterNode->shrug(kShrugDuration);
        return;
    }
    LanguageManager* languages = LanguageManager::getInstance();
    AnalyticsManager::logEvent(AnalyticsKey::playLanguage,
                               languageCode(languages->getLanguage(LanguagePart::app)),
                               languageCode(languages->getLanguage(LanguagePart::game)), 0);
    // The first call fetches the maker, the second runs it, so each play gets a newly made scene.
    if (levelSceneMaker())
        pushScene(levelSceneMaker()());
}

void HomeScene::refreshAdButton() {
    AdManager* ads = AdManager::getInstance();
    const bool due = ads->isAvailableRewarded() && ads->isGiftAdAvailable();
    // No change, so a repeated arrival neither replays the pop-in nor logs the appearance again.
    if (due == giftAdButton->isVisible())
        return;
    if (!due) {
        giftAdButton->setVisible(false);
        return;
    }
    AnalyticsManager::logEvent(AnalyticsKey::homeWatchGiftAd, "buttonAppear", "", 0);
    giftAdButton->setVisibleAnimated(true);
}

void HomeScene::adReceived() {
    // Whether a video is ready is not asked, as this call is the news of it. Nothing is hidden
    // here either.
    if (giftAdButton->isVisible() || !AdManager::getInstance()->isGiftAdAvailable())
        return;
    AnalyticsManager::logEvent(AnalyticsKey::homeWatchGiftAd, "buttonAppear", "", 0);
    giftAdButton->setVisibleAnimated(true);
}

void HomeScene::refreshDailyQuestButton() {
    dailyQuestButton->showBadge(DailyQuestManager::getInstance()->getRewardCount());
}

void HomeScene::showDailyQuestProgress() {
    refreshDailyQuestButton();
    showTipsIfNeeded();
}

engine::Vec2 HomeScene::getWorldPosForTip(HomeTipType type) {
    MovableButton* button = rulesButton;
    switch (type) {
        case HomeTipType::none:
            return {};
        case HomeTipType::EXERCISES:
            return characterNode->getHealthPointNodeWordPos();
        case HomeTipType::LANGUAGES:
            button = settingsButton;
            break;
        case HomeTipType::INVENTORY:
            button = inventoryButton;
            break;
        case HomeTipType::DAILY_QUEST:
            button = dailyQuestButton;
            break;
        default:
            break;
    }
    // Buttons are direct children of the scene, so shownPosition is in the scene's own
    // coordinates.
    return convertToWorldSpace(button->shownPosition);
}

void HomeScene::onExercisesLevel(int level) {
    // Empty until setupCharacter stores the starting level; before that no report pays.
    if (!exercisesReward || !exercisesReward->isEarnedBy(level))
        return;
    SoundManager::getInstance()->playSound(SoundType::characterExercisesMaxLevel);
    addRubiesForExercises();
    characterNode->say(localizedPhrase("HOME_CHARACTER_SAY_EXERCISES_COMPLETED"));
}

void HomeScene::addRubiesForExercises() {
    ExercisesReward::pay();
    const engine::Vec2 from =
        characterNode->getPosition() +
        engine::Vec2(characterNode->getContentSize().width, characterNode->getContentSize().height) * 0.5f;
    const engine::Size panel = rubyNode->getContentSize();
    const engine::Vec2 to = rubyNode->getPosition() + engine::Vec2(panel.width, panel.height) * 0.5f;
    std::vector<engine::Node*> rubies;
    for (int i = 0; i < EXERCISES::RUBY_COUNT_REWARD; ++i) {
        engine::Sprite* ruby = NodeFactory::getInstance()->createSprite(TextureName::actionRubyFly);
        ruby->setPosition(from);
        addChild(ruby, kFlyingRubyZOrder);
        rubies.push_back(ruby);
    }
    nodesFly(rubies, to, 360, TIME::ALERT_FLY_ANIMATION_DURATION);
    // The record already holds the rubies; the panel shows the new total only after the flight's
    // duration, when they arrive.
    nodeCallBlock(this, TIME::ALERT_FLY_ANIMATION_DURATION, [this] { rubyNode->refresh(); });
}

// An alert stands on a layer that is the scene's child, hence the two steps up. Null, an alert
// taken off its layer, or one on another scene gives false.
bool HomeScene::isShownHere(const BaseAlert* alert) const {
    const engine::Node* layer = alert ? alert->getParent() : nullptr;
    return layer && layer->getParent() == this && alert->isRunning();
}
