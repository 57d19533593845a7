// Headless smoke run of the engine until the windowed player exists: a scene with a few nodes and actions,
// stepped on the virtual clock at 60 frames a second through the null renderer.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Scene.h"

namespace {

void printUsage() {
    std::puts(
        "usage: quillmoor [--frames N]\n"
        "Runs a headless smoke of the engine (null renderer, virtual clock at 60 fps); the windowed\n"
        "player is not built yet.");
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 120;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || frames < 0) {
                std::fprintf(stderr, "quillmoor: --frames needs a whole number\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--help") == 0) {
            printUsage();
            return 0;
        } else {
            std::fprintf(stderr, "quillmoor: unknown option %s\n", argv[i]);
            printUsage();
            return 2;
        }
    }

    std::puts("quillmoor: headless engine smoke (no window yet), null renderer, virtual clock");
    engine::NullRenderer renderer;
    engine::Director* director = engine::Director::getInstance();
    director->setRenderer(&renderer);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);

    int callbacks = 0;
    for (int i = 0; i < 12; ++i) {
        engine::Node* node = engine::Node::create();
        node->setContentSize({34, 34});
        node->setPosition(20.0f + 45.0f * static_cast<float>(i % 6),
                          100.0f + 45.0f * static_cast<float>(i / 6));
        scene->addChild(node, i % 3);
        node->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::EaseInOut::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 20)), 2.0f),
            engine::MoveBy::create(0.5f, engine::Vec2(0, -20)),
            engine::CallBack::create([&callbacks] { ++callbacks; }))));
    }
    int ticks = 0;
    scene->schedule([&ticks](float) { ++ticks; }, 1.0f, "smokeTick");

    for (long frame = 0; frame < frames; ++frame)
        director->step(1.0f / 60.0f);

    std::printf("quillmoor: %ld frames, %d action rounds, %d timer ticks, %zu actions running\n", frames,
                callbacks, ticks, director->getActionManager()->getNumberOfRunningActions());
    director->reset();
    return 0;
}
