/*
 * Base fixture that puts game screens under a test's control and returns every shared service to a
 * known state around each test. A test shows a scene, moves time with step or advance, injects
 * touches and then asks which sounds were played. Nothing moves between those calls, because
 * frames run only when stepped. A subclass can draw through another renderer by overriding
 * renderer().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace ui_testing {

// A game screen without pixels: the built assets, a director with the design resolution of 320 x 480 on the
// null renderer, a factory drawing the x4 pictures, recorded sounds, and a virtual clock.
class UiTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        useBuiltAssets();
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::seed(7);
        auto audio = std::make_unique<engine::RecordingAudioEngine>();
        // Taken before ownership moves to the audio engine. The pointer is for use only until
        // another instance is installed, as TearDown does.
        audio_ = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        SoundManager::resetInstance();
        director().reset();
        // This is a virtual call, so a subclass with its own renderer must have it ready before it
        // calls this SetUp.
        director().setRenderer(renderer());
        director().setFrameSize({320, 480});
        director().setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
        NodeFactory::resetInstance();
        NodeFactory::getInstance()->setScale(4);
    }

    void TearDown() override {
        director().reset();
        NodeFactory::resetInstance();
        engine::TextureCache::instance().removeAllTextures();
        // Needs a live renderer, so a subclass must not destroy its own before this TearDown has
        // run.
        engine::Texture::releaseRendererResources(*renderer());
        SoundManager::resetInstance();
        engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
        engine::setAssetPathResolver(nullptr);
        GameTest::TearDown();
    }

    virtual engine::Renderer* renderer() { return &nullRenderer_; }

    static void useBuiltAssets() {
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setResourceRoot(QM_BUILT_ASSETS_DIR);
        files.setSearchPaths({"images/x4", "sounds"});
        engine::setAssetPathResolver(
            [](const std::string& name) { return engine::FileUtils::instance().fullPathForFilename(name); });
    }

    static engine::Director& director() { return *engine::Director::getInstance(); }

    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        director().step(0);
        return scene;
    }

    // Frames of dt seconds until `seconds` have passed.
    static void advance(float seconds, float dt = 1.0f / 60) {
        // The half frame of tolerance keeps rounding from adding a frame: 0.15 seconds in steps of
        // 0.05 runs at 0, 0.05 and 0.10, then stops because 0.175 is not below 0.15.
        for (float passed = 0; passed + dt / 2 < seconds; passed += dt)
            director().step(dt);
    }
    static void step(float dt) { director().step(dt); }

    void tap(engine::Vec2 world) {
        // Both events carry the same touch id and go in before one frame of zero length, so a tap
        // moves no animation on.
        director().injectTouchBegan(1, world);
        director().injectTouchEnded(1, world);
        director().step(0);
    }

    // The files of the sounds played since the last call.
    std::vector<std::string> playedSounds() {
        std::vector<std::string> files;
        for (const auto& call : audio_->calls()) {
            if (call.kind == engine::RecordingAudioEngine::Call::Kind::Play && !call.loop)
                files.push_back(call.file);
        }
        // This drops the looped plays as well, so a test that needs both must call playedMusic
        // first.
        audio_->clearCalls();
        return files;
    }
    // Looped plays count as music. The record is not cleared, so a second call gives the same
    // files again.
    std::vector<std::string> playedMusic() {
        std::vector<std::string> files;
        for (const auto& call : audio_->calls()) {
            if (call.kind == engine::RecordingAudioEngine::Call::Kind::Play && call.loop)
                files.push_back(call.file);
        }
        return files;
    }

    engine::NullRenderer nullRenderer_;
    engine::RecordingAudioEngine* audio_ = nullptr;
};

}  // namespace ui_testing
