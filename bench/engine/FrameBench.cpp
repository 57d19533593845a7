// One frame of a busy scene: 2,000 nodes in a tree, 500 of them running actions, stepped and visited
// through the null renderer.
#include <benchmark/benchmark.h>

#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/Director.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Scene.h"

namespace {

// The tree is built once and only the stepping is timed, so node and action creation stay out of
// the figure.
void BM_FrameOf2000NodesWith500Actions(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::NullRenderer renderer;
    director->setRenderer(&renderer);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);

    // 40 panels of 49 children each plus the panels themselves: 2,000 nodes under the scene.
    int nodes = 0;
    int actions = 0;
    for (int p = 0; p < 40; ++p) {
        engine::Node* panel = engine::Node::create();
        // Panels form a grid of 8 columns: p / 8 divides integers before the cast, so p = 39 lands
        // in column 7, row 4, at (280, 360).
        panel->setPosition(static_cast<float>(p % 8) * 40.0f, static_cast<float>(p / 8) * 90.0f);
        scene->addChild(panel, p % 4);
        ++nodes;
        for (int c = 0; c < 49; ++c) {
            engine::Node* child = engine::Node::create();
            child->setContentSize({34, 34});
            child->setAnchorPoint({0.5f, 0.5f});
            child->setPosition(static_cast<float>(c % 7) * 5.0f, static_cast<float>(c / 7) * 5.0f);
            child->setRotation(static_cast<float>(c));
            panel->addChild(child, c % 5);
            ++nodes;
            // Children 0, 4, ... 48 qualify, 13 in a panel. The first 38 panels take 494 actions,
            // the next takes the last 6 and the final panel has none.
            if (actions < 500 && c % 4 == 0) {
                // One round lasts 0.4 + 0.3 + 0.4 + 0.2 = 1.3 s, or 78 frames. Position and scale
                // come back to their start, so nodes don't drift however long the run is; only the
                // rotation grows, by 30 a round.
                child->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::EaseInOut::create(engine::MoveBy::create(0.4f, engine::Vec2(3, 4)), 2.0f),
                    engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.2f),
                                          engine::RotateBy::create(0.3f, 30)),
                    engine::MoveBy::create(0.4f, engine::Vec2(-3, -4)),
                    engine::ScaleTo::create(0.2f, 1.0f))));
                ++actions;
            }
        }
    }
    // A frame of zero length takes the first-frame work out of the timed loop without advancing
    // the actions.
    director->step(0.0f);

    for (auto _ : state)
        director->step(1.0f / 60.0f);
    state.counters["nodes"] = nodes;
    state.counters["actions"] = actions;
    // The director was given the address of a local renderer, so it is reset before that renderer
    // goes out of scope.
    director->reset();
}
BENCHMARK(BM_FrameOf2000NodesWith500Actions)->Unit(benchmark::kMicrosecond);

}  // namespace
