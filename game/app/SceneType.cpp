/*
 * Gives each scene kind a fixed name for reports; loading is reported as "init", and none falls
 * through to "unknown".
 */
#include "game/app/SceneType.h"

std::string sceneTypeName(SceneType type) {
    switch (type) {
        case SceneType::loading:
            return "init";
        case SceneType::home:
            return "home";
        case SceneType::inventory:
            return "inventory";
        case SceneType::rules:
            return "rules";
        case SceneType::game:
            return "game";
        default:
            return "unknown";
    }
}
