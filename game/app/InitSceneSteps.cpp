/*
 * Binds the loading scene's steps to the game's managers and to the home scene. Each lambda
 * fetches its manager when it is called, so building the steps starts nothing.
 */
#include "game/app/InitSceneSteps.h"

#include "engine/base/Ref.h"
#include "game/app/BaseScene.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/words/services/AdManager.h"
#include "game/words/services/GDPRManager.h"

InitSceneSteps initSceneGameSteps() {
    InitSceneSteps steps;
    steps.restoreGameData = [](std::function<void()> done) {
        UserInfoManager::getInstance()->loadGameDataAsync(std::move(done));
    };
    steps.checkConsent = [](BaseScene* over, std::function<void(bool)> done) {
        // The function that shows the alert may run after this call has returned, so it holds a
        // reference that keeps the scene alive until then.
        engine::RefPtr<BaseScene> scene(over);
        GDPRManager::getInstance()->checkGDPR(
            [scene](std::function<void(bool)> onAnswer) { scene->showGDPRConcentAlert(std::move(onAnswer)); },
            std::move(done));
    };
    // Fetched for the effect of getInstance(); the loading scene calls this after the consent has
    // been answered.
    steps.consentSettled = [] { AdManager::getInstance(); };
    steps.createHomeScene = [] { return static_cast<BaseScene*>(HomeScene::create()); };
    steps.pushScene = [](BaseScene* from, BaseScene* to) { from->pushScene(to); };
    return steps;
}
