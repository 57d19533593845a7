/*
 * Connects the application object to the game's singletons and scenes, so that the caller depends
 * on the interface alone. The start methods call getInstance() for its effect and drop the result.
 * The listener lists are built anew on each call, and the foreground list extends the background
 * one.
 */
#include "game/app/GameServices.h"

#include "game/app/BaseScene.h"
#include "game/app/InitScene.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/play/GamePlayTipsManager.h"
#include "game/play/GameScene.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/ExercisesManager.h"
#include "game/progress/LivesManager.h"
#include "game/words/CloudWordsManager.h"
#include "game/words/services/AnalyticsManager.h"
#include "game/words/services/GDPRManager.h"

void GameServices::startAnalytics() {
    AnalyticsManager::getInstance();
}

void GameServices::startLevelTips() {
    GamePlayTipsManager::getInstance();
}

void GameServices::reloadCloudWordsIfNeeded() {
    CloudWordsManager::getInstance()->reloadIfNeeded();
}

// The area is a static of BaseScene shared by the scenes; MoneyAlert also reads it when it places
// its money panel.
void GameServices::setScenesSafeArea(const engine::Rect& points) {
    BaseScene::safeArea = points;
}

engine::Scene* GameServices::createLoadingScene() {
    // The home scene gets its way to make level scenes from here, and it is set before the loading
    // scene exists because that scene leads on to the home scene.
    HomeScene::levelSceneMaker() = [] { return GameScene::create(); };
    return InitScene::create();
}

bool GameServices::isLoadingScene(const engine::Scene* scene) const {
    // A null scene gives false, since dynamic_cast of a null pointer is null.
    return dynamic_cast<const InitScene*>(scene) != nullptr;
}

std::vector<AppChangeStateProtocol*> GameServices::backgroundListeners() {
    return {ExercisesManager::getInstance(), LivesManager::getInstance(), UserInfoManager::getInstance(),
            DailyQuestManager::getInstance()};
}

std::vector<AppChangeStateProtocol*> GameServices::foregroundListeners() {
    // A listener added to the background list is told of the foreground change too; the consent
    // manager comes last and is in this list only.
    std::vector<AppChangeStateProtocol*> listeners = backgroundListeners();
    listeners.push_back(GDPRManager::getInstance());
    return listeners;
}
