#include "game/home/HomeScene.h"

#include <climits>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/LayerColor.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseButton.h"
#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/app/GameDataType.h"
#include "game/app/LabelUtils.h"
#include "game/app/MoneyNode.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/CharacterNode.h"
#include "game/home/InventoryScene.h"
#include "game/progress/ExercisesManager.h"
#include "game/progress/LivesManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {
constexpr float kPlayTitleSize = 14;
constexpr float kPlayButtonY = 0.09f;
constexpr float kIdleInterval = 5;
constexpr int kButtonZOrder = 9000;
constexpr int kPanelZOrder = 9500;
constexpr int kFlyingRubyZOrder = 9600;
const char* const IDLE_TIMER_KEY = "idleTimerKey";
}  // namespace

HomeScene* HomeScene::create() {
    return engine::createInitialized<HomeScene>();
}

HomeScene::~HomeScene() {
    engine::Director::getInstance()->getScheduler()->unschedule(IDLE_TIMER_KEY, this);
    if (playListener && playListener->isRegistered())
        engine::Director::getInstance()->getTouchDispatcher()->removeListener(playListener.get());
}

std::function<BaseScene*()>& HomeScene::levelSceneMaker() {
    static std::function<BaseScene*()> maker;
    return maker;
}

bool HomeScene::init() {
    if (!BaseScene::init())
        return false;
    sceneType = SceneType::home;
    setupUI();
    return true;
}

void HomeScene::setupUI() {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    setContentSize(size);
    addChild(engine::LayerGradient::create(COLOR::BACKGROUND_TOP, COLOR::BACKGROUND_BOTTOM),
             kBackgroundZOrder);

    titleLabel = lableCreateHomeTitleLabel();
    titleLabel->setString(LanguageManager::getString("GAME_NAME"));
    titleLabel->setPosition(size.width * POS::HOME_TITLE.x, size.height * POS::HOME_TITLE.y);
    addChild(titleLabel, 0);

    setupInventoryButton();
    setupCharacter(size);
    setupRubyNode(size);

    playButton = NodeFactory::getInstance()->createSprite(TextureName::homeButtonPlay);
    playButton->setPosition(size.width / 2, size.height * kPlayButtonY);
    addChild(playButton, 1000);
    playLabel = NodeFactory::getInstance()->createLabel("", kPlayTitleSize);
    playLabel->setAnchorPoint({0.5f, 0.5f});
    playLabel->setAlignment(engine::TextHAlignment::Center);
    playLabel->setTextColor(engine::Color4B(0, 0, 0, 255));
    const engine::Size buttonSize = playButton->getContentSize();
    playLabel->setPosition(buttonSize.width / 2, buttonSize.height / 2);
    playButton->addChild(playLabel);

    playListener = engine::TouchListener::create();
    playListener->setSwallowTouches(true);
    playListener->onTouchBegan = [this](const engine::Touch& touch) {
        return playButton->getBoundingBox().containsPoint(touch.getLocation());
    };
    playListener->onTouchEnded = [this](const engine::Touch& touch) {
        if (isEnabled() && playButton->getBoundingBox().containsPoint(touch.getLocation()))
            play();
    };
    engine::Director::getInstance()->getTouchDispatcher()->addListener(playListener.get(), playButton);
}

// Where the home screen stacks it: above the settings, feedback and daily-quest buttons of the left
// edge, on the settings button's safe-area shift.
void HomeScene::setupInventoryButton() {
    const float s = GAME::OBJECT_SIZE;
    const float b = POS::BORDER_OFFSET;
    const engine::Vec2 settings = updatePos({s / 2 + b, s / 2 + b}, SceneAlignment::bottom);
    const float y = settings.y + (s + b) + (s + b) + (2 * s + b);
    inventoryButton = NodeFactory::getInstance()->createMovableButton(TextureName::homeButtonInventory);
    inventoryButton->shownPosition = {settings.x, y};
    inventoryButton->hiddenPosition = {-settings.x, y};
    inventoryButton->setPosition(inventoryButton->hiddenPosition);
    inventoryButton->addClickEventListener([this](engine::Ref*) {
        if (!isEnabled())
            return;
        touched = true;
        pushScene(InventoryScene::create());
    });
    addChild(inventoryButton, kButtonZOrder);
}

void HomeScene::setupCharacter(engine::Size size) {
    character = CharacterNode::create();
    character->setTouchActionType(CharacterTouchActionType::EXERCISES);
    exercisesReward.emplace(ExercisesManager::getInstance()->getLevel());
    character->touchCallback = [this] { touched = true; };
    character->exercisesCallback = [this](int level) { onExercisesLevel(level); };
    character->setPosition((size.width - CharacterNode::WIDTH) * POS::HOME_CHARACTER.x,
                           (size.height - CharacterNode::HEIGHT) * POS::HOME_CHARACTER.y);
    addChild(character, 1000);
}

void HomeScene::setupRubyNode(engine::Size size) {
    rubyNode = MoneyNode::create();
    rubyNode->setType(MoneyType::ruby);
    const engine::Size panel = rubyNode->getContentSize();
    const engine::Vec2 shown = updatePos(
        {POS::BORDER_OFFSET, size.height - (POS::BORDER_OFFSET + panel.height)}, SceneAlignment::top);
    rubyNode->shownPosition = shown;
    rubyNode->hiddenPosition = {-POS::BORDER_OFFSET - panel.width, shown.y};
    rubyNode->setPosition(rubyNode->hiddenPosition);
    addChild(rubyNode, kPanelZOrder);
}

void HomeScene::onExercisesLevel(int level) {
    if (!exercisesReward || !exercisesReward->isEarnedBy(level))
        return;
    SoundManager::getInstance()->playSound(SoundType::characterExercisesMaxLevel);
    addRubiesForExercises();
    character->say(LanguageManager::getString("HOME_CHARACTER_SAY_EXERCISES_COMPLETED"));
}

void HomeScene::addRubiesForExercises() {
    ExercisesReward::pay();
    const engine::Vec2 from =
        character->getPosition() + engine::Vec2(CharacterNode::WIDTH, CharacterNode::HEIGHT) * 0.5f;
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
    MoneyNode* panelNode = rubyNode;
    nodeCallBlock(this, TIME::ALERT_FLY_ANIMATION_DURATION, [panelNode] { panelNode->refresh(); });
}

void HomeScene::onEnter() {
    BaseScene::onEnter();
    refreshLevel();
    rubyNode->refresh();
}

void HomeScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(IDLE_TIMER_KEY, this);
    scheduler->schedule([this](float) { showIdleActionIfNeeded(); }, this, kIdleInterval, INT_MAX, 0, false,
                        IDLE_TIMER_KEY);
    if (UserInfoManager::getInstance()->takeLateCloudRecord())
        refreshGameData();
}

void HomeScene::onExit() {
    BaseScene::onExit();
    touched = false;
}

void HomeScene::showIdleActionIfNeeded() {
    if (touched) {
        touched = false;
        return;
    }
    if (!isModalShown())
        character->showIdleAnimation();
}

void HomeScene::setupLocalization() {
    titleLabel->setString(LanguageManager::getString("GAME_NAME"));
}

void HomeScene::refreshGameData() {
    rubyNode->refresh();
    character->refreshEquipment();
    refreshLevel();
}

void HomeScene::refreshLevel() {
    const int level = UserInfoManager::getInstance()->gameData()->getInt(GameDataType::level);
    playLabel->setString(std::to_string(level));
}

void HomeScene::play() {
    if (!LivesManager::getInstance()->canPlay()) {
        character->shrug(0.5f);
        return;
    }
    LanguageManager* languages = LanguageManager::getInstance();
    AnalyticsManager::logEvent(AnalyticsKey::playLanguage,
                               languageCode(languages->getLanguage(LanguagePart::app)),
                               languageCode(languages->getLanguage(LanguagePart::game)), 0);
    if (!levelSceneMaker())
        return;
    pushScene(levelSceneMaker()());
}
