// The wardrobe's set-up and the shop's scrolling frames, headless on the null renderer with the built assets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/support/BenchDirectory.h"
#include "bench/support/BuiltAssets.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Bytes.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/TableView.h"
#include "game/app/ModalNode.h"
#include "game/app/MoneyManager.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/EquipmentShopAlert.h"
#include "game/home/InventoryScene.h"
#include "game/progress/EquipmentManager.h"
#include "game/words/LanguageManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// English, the built assets, recorded sounds, a 640 x 960 frame on the null renderer and a player at level
// 600 who owns and wears the whole pirate set, with every texture forgotten.
void setUpHome(engine::NullRenderer& renderer) {
    static BenchDirectory directory("qm-home-bench");
    useBuiltAssets(directory);
    engine::KeyValueStore::closeInstance();
    engine::Device::instance().setLanguageOverride("en");
    LanguageManager::resetInstance();
    engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
    SoundManager::resetInstance();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setRenderer(&renderer);
    director->setFrameSize({640, 960});
    director->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
    director->setContentScaleFactor(2);
    engine::TextureCache::instance().removeAllTextures();
    NodeFactory::resetInstance();
    NodeFactory::getInstance()->setScale(4);
    UserInfoManager::getInstance()->gameData()->loadFromData(engine::bytesFromString(
        R"({"level":600,"coins":50000,"ownItems":[1,2,3,4,5,6,7,8,9,10,11,12],"equippedItems":[7,8,9,10,11,12]})"));
    MoneyManager::getInstance()->refreshGameData();
    EquipmentManager::getInstance()->refreshGameData();
}

// Everything the renderer made goes before the renderer does.
void tearDownHome(engine::NullRenderer& renderer) {
    engine::Director::getInstance()->reset();
    NodeFactory::resetInstance();
    engine::TextureCache::instance().removeAllTextures();
    engine::Texture::releaseRendererResources(renderer);
}

InventoryScene* openWardrobe() {
    InventoryScene* scene = InventoryScene::create();
    scene->prepareScene(SceneFuture::pushedIn, nullptr);
    engine::Director::getInstance()->runWithScene(scene);
    return scene;
}

// The scene built (background, buttons, coins panel, character, six slots, 40 cells, six tabs) and put on
// stage; textures already made by an earlier visit, as on every visit but the first.
void BM_OpenWardrobe(benchmark::State& state) {
    engine::NullRenderer renderer;
    setUpHome(renderer);
    engine::Director* director = engine::Director::getInstance();
    openWardrobe();
    director->step(kFrame);
    for (auto _ : state) {
        state.PauseTiming();
        director->reset();
        director->setRenderer(&renderer);
        state.ResumeTiming();
        InventoryScene* scene = openWardrobe();
        director->step(kFrame);
        benchmark::DoNotOptimize(scene);
    }
    tearDownHome(renderer);
}
BENCHMARK(BM_OpenWardrobe)->Unit(benchmark::kMillisecond);

// The same with no texture made yet: the first visit of a run. The null back end reads each picture's size
// and never decodes its pixels.
void BM_OpenWardrobeFirstVisit(benchmark::State& state) {
    engine::NullRenderer renderer;
    setUpHome(renderer);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        director->reset();
        director->setRenderer(&renderer);
        engine::TextureCache::instance().removeAllTextures();
        NodeFactory::resetInstance();
        NodeFactory::getInstance()->setScale(4);
        state.ResumeTiming();
        InventoryScene* scene = openWardrobe();
        director->step(kFrame);
        benchmark::DoNotOptimize(scene);
    }
    tearDownHome(renderer);
}
BENCHMARK(BM_OpenWardrobeFirstVisit)->Unit(benchmark::kMillisecond);

// One frame of the shop (head tab, all nine rows) while its table scrolls a little further each frame, down
// through every row and back up.
void BM_ShopFrameWhileScrolling(benchmark::State& state) {
    engine::NullRenderer renderer;
    setUpHome(renderer);
    engine::Director* director = engine::Director::getInstance();
    InventoryScene* wardrobe = openWardrobe();
    wardrobe->showShopAlert();
    for (int frame = 0; frame < 60; ++frame)
        director->step(kFrame);
    EquipmentShopAlert* shop = nullptr;
    for (engine::Node* child : wardrobe->getChildren()) {
        if (auto* layer = dynamic_cast<ModalNode*>(child))
            shop = dynamic_cast<EquipmentShopAlert*>(layer->getContentNode());
    }
    if (!shop || shop->getShownItems().size() != 9) {
        state.SkipWithError("the shop did not open on nine rows");
        tearDownHome(renderer);
        return;
    }
    engine::TableView* table = shop->getTableView();
    const float low = table->minContainerOffset().y;
    const float high = table->maxContainerOffset().y;
    const float stepSize = 8;
    float y = low;
    float direction = 1;
    for (auto _ : state) {
        y += direction * stepSize;
        if (y >= high || y <= low) {
            y = std::clamp(y, low, high);
            direction = -direction;
        }
        table->setContentOffset({0, y});
        director->step(kFrame);
    }
    state.counters["rows"] = static_cast<double>(shop->getShownItems().size());
    state.counters["scroll range"] = high - low;
    tearDownHome(renderer);
}
BENCHMARK(BM_ShopFrameWhileScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
