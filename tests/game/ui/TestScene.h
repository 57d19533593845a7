/*
 * Supplies a scene and a fixed-size alert that UI tests can put on screen. The scene does no
 * localization or game data work of its own; it notes each set-up with the director's time, the
 * length of each tip chain and the touches that get through to it. Touches are counted only once
 * listenForTouches has been called.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "game/app/BaseAlert.h"
#include "game/app/BaseScene.h"

namespace ui_testing {

// A concrete scene that counts what the frame asks of it.
class TestScene : public BaseScene {
  public:
    static TestScene* create(SceneType type = SceneType::home, SoundType music = SoundType::musicHome) {
        auto* scene = engine::createInitialized<TestScene>();
        // Both fields are set after initialization, so code that runs during it still sees the
        // defaults, such as musicHome.
        scene->sceneType = type;
        scene->music = music;
        return scene;
    }
    void setupLocalization() override {}
    void refreshGameData() override {}
    void setup() override {
        ++setupCalls;
        setupTimes.push_back(engine::Director::getInstance()->getTotalTime());
    }
    SoundType getMusic() override { return music; }
    void showNextGamePlayTip(std::vector<TextTipData> tips) override {
        // The size must be noted before the vector is moved on to the base class, as a moved-from
        // vector has no dependable size.
        tipChainCalls.push_back(tips.size());
        BaseScene::showNextGamePlayTip(std::move(tips));
    }

    // A full-screen listener under everything, counting the touches that reach the scene.
    void listenForTouches() {
        listener_ = engine::TouchListener::create();
        listener_->onTouchBegan = [this](const engine::Touch&) {
            ++touchesReceived;
            return true;
        };
        engine::Node* catcher = engine::Node::create();
        catcher->setContentSize(getContentSize());
        addChild(catcher, -1000);
        engine::Director::getInstance()->getTouchDispatcher()->addListener(listener_.get(), catcher);
    }

    SoundType music = SoundType::musicHome;
    int setupCalls = 0;
    std::vector<double> setupTimes;
    std::vector<size_t> tipChainCalls;
    int touchesReceived = 0;

  private:
    engine::RefPtr<engine::TouchListener> listener_;
};

// An alert of a given size.
class SizedAlert : public BaseAlert {
  public:
    static SizedAlert* create(engine::Size size) {
        auto* alert = engine::createInitialized<SizedAlert>();
        alert->setContentSize(size);
        return alert;
    }
};

}  // namespace ui_testing
