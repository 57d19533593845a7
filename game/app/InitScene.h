#pragma once

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseScene.h"
#include "game/app/InitSceneSteps.h"
#include "game/app/Widgets.h"

class CharacterNode;

// The first scene: title, character, progress bar and a rule tip while the start-up textures load, the
// save record is restored and the ads consent is settled; then it pushes the home scene, once.
class InitScene : public BaseScene {
  public:
    static InitScene* create();
    static InitScene* create(InitSceneSteps steps);
    using BaseScene::init;
    bool init(InitSceneSteps steps);

    SoundType getMusic() override { return SoundType::none; }
    void setupLocalization() override {}
    void refreshGameData() override {}

    // Start-up steps still running.
    int getPending() const { return pending; }
    CroppedSprite* getProgressBar() const { return progressBar; }
    engine::Sprite* getProgressBackground() const { return progressBackground; }
    engine::Label* getLoadingLabel() const { return loadingLabel; }
    engine::Label* getTipLabel() const { return tipLabel; }
    CharacterNode* getCharacter() const { return character; }

    static const std::vector<std::string>& ruleTipKeys();
    // The rule tip of that key under the progress bar.
    void showTip(const std::string& key);

  private:
    void setupNodeFactory();
    void setupUI();
    void setupAppAndContinue();
    void restoreFinished();
    void consentFinished();
    void stepFinished();
    void continueIfPossible();

    InitSceneSteps steps_;
    engine::Label* titleLabel = nullptr;
    CharacterNode* character = nullptr;
    engine::Sprite* floor = nullptr;
    engine::Label* loadingLabel = nullptr;
    engine::Sprite* progressBackground = nullptr;
    CroppedSprite* progressBar = nullptr;
    engine::Label* tipLabel = nullptr;
    int pending = 0;
};
