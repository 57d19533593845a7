#include "game/app/InitSceneSteps.h"

#include "engine/core/Director.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/words/services/AdManager.h"
#include "game/words/services/GDPRManager.h"

InitSceneSteps initSceneGameSteps() {
    InitSceneSteps steps;
    steps.restoreGameData = [](std::function<void()> done) {
        UserInfoManager::getInstance()->loadGameDataAsync(std::move(done));
    };
    // Until the scene frame's consent alert arrives, a player who would be asked declines personalised ads.
    steps.checkConsent = [](engine::Scene*, std::function<void(bool)> done) {
        GDPRManager::getInstance()->checkGDPR([](std::function<void(bool)> onAnswer) { onAnswer(false); },
                                              std::move(done));
    };
    steps.consentSettled = [] { AdManager::getInstance(); };
    steps.createHomeScene = [] { return static_cast<engine::Scene*>(HomeScene::create()); };
    steps.pushScene = [](engine::Scene* scene) { engine::Director::getInstance()->pushScene(scene); };
    return steps;
}
