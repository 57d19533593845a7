#include "game/home/HomeScene.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/app/GameDataType.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/app/UserInfoManager.h"
#include "game/home/CharacterNode.h"
#include "game/progress/LivesManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {
constexpr float kPlayTitleSize = 14;
constexpr float kPlayButtonY = 0.09f;
}  // namespace

HomeScene* HomeScene::create() {
    return engine::createInitialized<HomeScene>();
}

HomeScene::~HomeScene() {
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

    character = CharacterNode::create();
    character->setTouchActionType(CharacterTouchActionType::NONE);
    character->setPosition((size.width - CharacterNode::WIDTH) * POS::HOME_CHARACTER.x,
                           (size.height - CharacterNode::HEIGHT) * POS::HOME_CHARACTER.y);
    addChild(character, 1000);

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

void HomeScene::onEnter() {
    BaseScene::onEnter();
    refreshLevel();
}

void HomeScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    if (UserInfoManager::getInstance()->takeLateCloudRecord())
        refreshGameData();
}

void HomeScene::setupLocalization() {
    titleLabel->setString(LanguageManager::getString("GAME_NAME"));
}

void HomeScene::refreshGameData() {
    character->refreshEquipment();
    refreshLevel();
}

void HomeScene::refreshLevel() {
    const int level = UserInfoManager::getInstance()->gameData()->getInt(GameDataType::level);
    playLabel->setString(std::to_string(level));
}

void HomeScene::play() {
    if (!LivesManager::getInstance()->canPlay())
        return;
    LanguageManager* languages = LanguageManager::getInstance();
    AnalyticsManager::logEvent(AnalyticsKey::playLanguage,
                               languageCode(languages->getLanguage(LanguagePart::app)),
                               languageCode(languages->getLanguage(LanguagePart::game)), 0);
    if (!levelSceneMaker())
        return;
    pushScene(levelSceneMaker()());
}
