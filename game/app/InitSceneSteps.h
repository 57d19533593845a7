#pragma once

#include <functional>

class BaseScene;

// The two start-up steps the loading scene waits for, and where it goes when both are done.
struct InitSceneSteps {
    // Restores the save record; calls back once, on the main thread.
    std::function<void(std::function<void()> done)> restoreGameData;
    // Settles the ads consent over the scene; calls back once, maybe before it returns.
    std::function<void(BaseScene* over, std::function<void(bool personalised)> done)> checkConsent;
    // Runs once the consent is settled.
    std::function<void()> consentSettled;
    // The home scene, pushed once both steps are done; null is not pushed.
    std::function<BaseScene*()> createHomeScene;
    std::function<void(BaseScene* from, BaseScene* to)> pushScene;
};

// The game's own steps.
InitSceneSteps initSceneGameSteps();
