#include "game/app/InitSceneSteps.h"

#include "engine/core/Director.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"

InitSceneSteps initSceneGameSteps() {
    InitSceneSteps steps;
    steps.restoreGameData = [](std::function<void()> done) {
        UserInfoManager::getInstance()->loadGameDataAsync(std::move(done));
    };
    // The consent check and the rewarded-video manager join here as their classes arrive; until then
    // the consent counts as settled at once.
    steps.checkConsent = [](engine::Scene*, std::function<void(bool)> done) { done(false); };
    steps.createHomeScene = [] { return static_cast<engine::Scene*>(HomeScene::create()); };
    steps.pushScene = [](engine::Scene* scene) { engine::Director::getInstance()->pushScene(scene); };
    return steps;
}
