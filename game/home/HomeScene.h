#pragma once

#include <functional>

#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseScene.h"

class CharacterNode;

// A plain hub until the home screen is built: title, character and the play button. Play checks the
// lives, reports the languages and pushes a level scene, which comes back here by popping.
class HomeScene : public BaseScene {
  public:
    static HomeScene* create();
    ~HomeScene() override;
    bool init() override;

    void onEnter() override;
    // Every arrival takes a cloud record that came after the start-up restore.
    void onEnterTransitionDidFinish() override;
    void setupLocalization() override;
    void refreshGameData() override;
    void play();

    engine::Sprite* getPlayButton() const { return playButton; }
    engine::Label* getPlayLabel() const { return playLabel; }

    // Makes the level scene that play pushes; null pushes nothing.
    static std::function<BaseScene*()>& levelSceneMaker();

  private:
    void setupUI();
    void refreshLevel();

    engine::Label* titleLabel = nullptr;
    CharacterNode* character = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Label* playLabel = nullptr;
    engine::RefPtr<engine::TouchListener> playListener;
};
