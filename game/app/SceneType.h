#pragma once

#include <string>

// The kinds of scene; reported to analytics as screen names.
enum class SceneType : int {
    none = 0,
    loading = 1,
    home = 2,
    inventory = 3,
    rules = 4,
    game = 5,
};

// How a position follows the safe area.
enum class SceneAlignment : int {
    none = 0,
    top = 1,
    bottom = 2,
};

// What a transition does to a scene.
enum class SceneFuture : int {
    pushedIn = 0,
    pushedOut = 1,
    poppedBackIn = 2,
    poppedOut = 3,
};

// "init", "home", "inventory", "rules", "game"; "unknown" for anything else.
std::string sceneTypeName(SceneType type);
