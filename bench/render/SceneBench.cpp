/*
 * Times whole frames of one fixed scene of sprites and labels, once through the null renderer and
 * once through software GL, and separately the first draw of a fresh label. The two frame
 * benchmarks share a scene builder that already draws a frame, so a renderer must be set on the
 * director before it is called. All three work on the one shared director: they reset it first,
 * and at the end reset it again and release the textures' resources while their renderer still
 * exists.
 */
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>
#include <string>

#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/Director.h"
#include "engine/render/gl/EglOffscreenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

namespace {

constexpr const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Each call makes a separate texture, so four calls give four textures to switch between although
// their pixels are equal. The fill covers alpha too, at 200 of 255, which leaves the tiles
// slightly see-through.
engine::Texture* tileTexture() {
    engine::Image image;
    image.width = image.height = 64;
    image.rgba.assign(64 * 64 * 4, 200);
    return engine::Texture::createWithImage(std::move(image));
}

// 300 moving sprites of four textures and 40 labels with shadows, a 320 x 480 scene in a 640 x 960 frame.
void buildScene() {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({640, 960});
    // A fixed width of 320 in a 640-pixel frame gives two pixels per unit, which the content scale
    // factor of 2 matches.
    director->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
    director->setContentScaleFactor(2);
    engine::Scene* scene = engine::Scene::create();
    engine::Texture* textures[4] = {tileTexture(), tileTexture(), tileTexture(), tileTexture()};
    for (int i = 0; i < 300; ++i) {
        // Texture and z order both follow i % 4, so sprites of one texture share one z order.
        engine::Sprite* sprite = engine::Sprite::createWithTexture(textures[i % 4]);
        // The multipliers scatter the sprites without random numbers, so each run draws the same
        // picture: i = 8 gives x = 16 + 296 % 290 = 22 and y = 16 + 424 = 440.
        sprite->setPosition(static_cast<float>(16 + (i * 37) % 290), static_cast<float>(16 + (i * 53) % 450));
        sprite->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(1, engine::Vec2(10, 0)),
                                     engine::MoveBy::create(1, engine::Vec2(-10, 0)))));
        scene->addChild(sprite, i % 4);
    }
    // Three columns, rows 11 units apart from y = 20 to 449, all at z order 10 and so above the
    // sprites.
    for (int i = 0; i < 40; ++i) {
        engine::Label* label =
            engine::Label::createWithTTF("Label " + std::to_string(i) + " Слово", font, 14);
        label->enableShadow();
        label->setPosition(static_cast<float>(60 + (i % 3) * 100), static_cast<float>(20 + i * 11));
        scene->addChild(label, 10);
    }
    director->runWithScene(scene);
    director->step(1.0f / 60);  // first frame rasterises the labels
}

void BM_Frame300Sprites40Labels_NullRenderer(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::NullRenderer renderer;
    director->setRenderer(&renderer);
    buildScene();
    for (auto _ : state)
        director->step(1.0f / 60);
    director->reset();
    engine::Texture::releaseRendererResources(renderer);
}
BENCHMARK(BM_Frame300Sprites40Labels_NullRenderer)->Unit(benchmark::kMicrosecond);

// Mesa's software rasteriser at 640 x 960; glFinish makes the time the whole frame's, drawing included.
void BM_Frame300Sprites40Labels_SoftwareGl640x960(benchmark::State& state) {
    std::string error;
    // Declared before the renderer and therefore destroyed after it, so the GL context outlives
    // the objects made in it.
    auto context = engine::EglOffscreenContext::create(&error);
    std::unique_ptr<engine::GlRenderer> renderer =
        context ? engine::GlRenderer::create(engine::GlRenderer::Screen::Offscreen) : nullptr;
    if (!renderer) {
        state.SkipWithError(("no offscreen GL: " + error).c_str());
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setRenderer(renderer.get());
    buildScene();
    for (auto _ : state) {
        director->step(1.0f / 60);
        glFinish();
    }
    // A rate counter is divided by the elapsed time: 100 iterations in 2 seconds show as 50.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Read after the loop and before the reset, so it describes the last frame drawn.
    state.counters["draw_calls"] = renderer->drawCallsThisFrame();
    director->reset();
    engine::Texture::releaseRendererResources(*renderer);
}
// Wall-clock time, since the rasteriser may work on threads of its own whose CPU time would not be
// counted here.
BENCHMARK(BM_Frame300Sprites40Labels_SoftwareGl640x960)->Unit(benchmark::kMillisecond)->UseRealTime();

// A Label node's first layout and rasterisation of 30 characters, as when a label is made and first drawn.
void BM_LabelNodeFirstDraw30(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::NullRenderer renderer;
    director->setRenderer(&renderer);
    director->setFrameSize({640, 960});
    director->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    long counter = 0;
    for (auto _ : state) {
        // The number runs from 100 to 999 and then starts over, so the text keeps its length and
        // does not repeat within 900 iterations.
        engine::Label* label = engine::Label::createWithTTF(
            "Уровень " + std::to_string(100 + counter++ % 900) + ": найди слова, очки", font, 20);
        label->enableShadow();
        scene->addChild(label);
        director->step(1.0f / 60);
        // Removed each time so that a frame holds one label; otherwise frames would grow longer
        // with the iteration count.
        label->removeFromParent();
    }
    director->reset();
    engine::Texture::releaseRendererResources(renderer);
}
BENCHMARK(BM_LabelNodeFirstDraw30)->Unit(benchmark::kMicrosecond);

}  // namespace
