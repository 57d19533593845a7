// Start of the application to the first frame drawn of the hub, headless (null renderer, virtual frame
// loop at 60 fps, play-games stand-in signed in at once, every HTTP request failing at once as --offline).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/TextureCache.h"
#include "game/app/GameApplication.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/progress/EquipmentManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/GDPRManager.h"

namespace {

void StartToFirstHubFrame(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "qm-launch-bench").string() + "/";
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(QM_BUILT_ASSETS_DIR);
    engine::setAssetPathResolver(
        [](const std::string& name) { return engine::FileUtils::instance().fullPathForFilename(name); });
    engine::HttpClientSettings offline = engine::HttpClient::instance().settings();
    offline.offline = true;
    engine::HttpClient::instance().setSettings(offline);
    engine::NullRenderer renderer;
    long frames = 0;
    for (auto _ : state) {
        // A fresh install every time: empty data folder, no textures made, no managers.
        state.PauseTiming();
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
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        GameApplication application;
        application.applicationDidFinishLaunching();
        frames = 0;
        while (dynamic_cast<HomeScene*>(director->getRunningScene()) == nullptr && frames < 60 * 60) {
            director->step(1.0f / 60);
            ++frames;
        }
        director->step(1.0f / 60);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);

        state.PauseTiming();
        director->reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    NodeFactory::resetInstance();
    engine::TextureCache::instance().removeAllTextures();
    engine::Texture::releaseRendererResources(renderer);
    std::filesystem::remove_all(writable);
}

BENCHMARK(StartToFirstHubFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
