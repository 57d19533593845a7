// Start of the application to the first frame of the home screen, and the way back from a level to it,
// headless (null renderer, virtual frame loop at 60 fps, play-games stand-in signed in at once, every HTTP
// request failing at once as --offline). Frames are stepped as fast as they go: the figures are the work
// done, not the transitions' seconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/TextureCache.h"
#include "game/app/AutoplayDriver.h"
#include "game/app/DebugLog.h"
#include "game/app/GameApplication.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/play/GameScene.h"
#include "game/progress/EquipmentManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/GDPRManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 60;

// Frames until a scene of the type is the running one (its transition over), then one more.
template <typename SceneType>
SceneType* stepUntilRunning(engine::Director& director) {
    for (int frames = 0; frames < kFrameLimit; ++frames) {
        if (auto* scene = dynamic_cast<SceneType*>(director.getRunningScene())) {
            director.step(kFrame);
            return scene;
        }
        director.step(kFrame);
    }
    return nullptr;
}

// A fresh install: empty data folder, no textures made, no managers, English, offline.
void freshInstall(const std::string& writable, engine::NullRenderer& renderer) {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(QM_BUILT_ASSETS_DIR);
    engine::setAssetPathResolver(
        [](const std::string& name) { return engine::FileUtils::instance().fullPathForFilename(name); });
    engine::HttpClientSettings offline = engine::HttpClient::instance().settings();
    offline.offline = true;
    engine::HttpClient::instance().setSettings(offline);
    std::filesystem::remove_all(writable);
    std::filesystem::create_directories(writable);
    files.setWritablePath(writable);
    engine::KeyValueStore::closeInstance();
    engine::TextureCache::instance().removeAllTextures();
    NodeFactory::resetInstance();
    LanguageManager::resetInstance();
    UserInfoManager::resetInstance();
    EquipmentManager::resetInstance();
    GDPRManager::resetInstance();
    SoundManager::resetInstance();
    engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setRenderer(&renderer);
    director->setFrameSize({640, 960});
}

void tearDown(engine::NullRenderer& renderer, const std::string& writable) {
    engine::Director::getInstance()->reset();
    NodeFactory::resetInstance();
    engine::TextureCache::instance().removeAllTextures();
    engine::Texture::releaseRendererResources(renderer);
    std::filesystem::remove_all(writable);
}

std::string benchFolder() {
    return (std::filesystem::temp_directory_path() / "qm-launch-bench").string() + "/";
}

void StartToFirstHomeFrame(benchmark::State& state) {
    const std::string writable = benchFolder();
    engine::NullRenderer renderer;
    for (auto _ : state) {
        state.PauseTiming();
        freshInstall(writable, renderer);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        GameApplication application;
        application.applicationDidFinishLaunching();
        HomeScene* home = stepUntilRunning<HomeScene>(*engine::Director::getInstance());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!home) {
            state.SkipWithError("the home screen never came");
            break;
        }
        state.PauseTiming();
        engine::Director::getInstance()->reset();
        state.ResumeTiming();
    }
    tearDown(renderer, writable);
}
BENCHMARK(StartToFirstHomeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A level opened from the home screen and left at once: from the level's leaving to the first frame of the
// home screen, its arrival (prompts, gift button, quest badge) included. The first return also brings the
// daily bonus, which is closed before the next level.
void BackFromALevelToTheFirstHomeFrame(benchmark::State& state) {
    const std::string writable = benchFolder();
    engine::NullRenderer renderer;
    freshInstall(writable, renderer);
    // Levels played without the test bot's bridge say so at every start.
    setDebugLogSink([](const std::string&, const std::string&) {});
    engine::Director* director = engine::Director::getInstance();
    GameApplication application;
    application.applicationDidFinishLaunching();
    HomeScene* home = stepUntilRunning<HomeScene>(*director);
    for (auto _ : state) {
        state.PauseTiming();
        if (!home) {
            state.SkipWithError("the home screen never came");
            break;
        }
        for (int frames = 0; home->isModalShown() && frames < kFrameLimit; ++frames) {
            AutoplayDriver(0).update();
            director->step(kFrame);
        }
        home->play();
        GameScene* level = stepUntilRunning<GameScene>(*director);
        if (!level) {
            state.SkipWithError("the level never came");
            break;
        }
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        level->popAnimated();
        home = stepUntilRunning<HomeScene>(*director);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    tearDown(renderer, writable);
}
BENCHMARK(BackFromALevelToTheFirstHomeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
