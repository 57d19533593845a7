#pragma once

#include <functional>
#include <optional>

#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseScene.h"
#include "game/home/ExercisesReward.h"

class CharacterNode;
class MoneyNode;
class MovableButton;

// A plain hub until the home screen is built: title, the exercising character, the ruby panel, the
// wardrobe button and the play button. Play checks the lives, reports the languages and pushes a level
// scene, which comes back here by popping; the wardrobe does the same. Every 5 s the character takes an
// idle turn unless something was touched since the last one or an alert or tip is up.
class HomeScene : public BaseScene {
  public:
    static HomeScene* create();
    ~HomeScene() override;
    bool init() override;

    void onEnter() override;
    // Every arrival takes a cloud record that came after the start-up restore.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void setupLocalization() override;
    void refreshGameData() override;
    void play();
    void showIdleActionIfNeeded();
    // The exercises' rubies: paid at once, then flown to the ruby panel.
    void addRubiesForExercises();

    engine::Sprite* getPlayButton() const { return playButton; }
    engine::Label* getPlayLabel() const { return playLabel; }
    MovableButton* getInventoryButton() const { return inventoryButton; }
    CharacterNode* getCharacter() const { return character; }
    MoneyNode* getRubyNode() const { return rubyNode; }

    // Makes the level scene that play pushes; null pushes nothing.
    static std::function<BaseScene*()>& levelSceneMaker();

  private:
    void setupUI();
    void setupCharacter(engine::Size size);
    void setupRubyNode(engine::Size size);
    void setupInventoryButton();
    void onExercisesLevel(int level);
    void refreshLevel();

    engine::Label* titleLabel = nullptr;
    CharacterNode* character = nullptr;
    MoneyNode* rubyNode = nullptr;
    MovableButton* inventoryButton = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Label* playLabel = nullptr;
    engine::RefPtr<engine::TouchListener> playListener;
    std::optional<ExercisesReward> exercisesReward;
    bool touched = false;
};
