/*
 * Creates scenes and, once the base node has initialised, sizes them to the director's visible
 * area.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() {
    return createInitialized<Scene>();
}

bool Scene::init() {
    if (!Node::init())
        return false;
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
