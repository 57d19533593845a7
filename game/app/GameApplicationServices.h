#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "game/app/AppChangeStateProtocol.h"

namespace engine {
class Scene;
}

// What the application object starts and tells at launch and on the way to and from the background,
// behind one interface so the orders can be followed call by call.
class GameApplicationServices {
  public:
    virtual ~GameApplicationServices() = default;

    virtual void startAnalytics() = 0;
    virtual void startLevelTips() = 0;
    virtual void reloadCloudWordsIfNeeded() = 0;
    // Written once at launch, after the design resolution and content scale are set.
    virtual void setScenesSafeArea(const engine::Rect& points) = 0;
    virtual engine::Scene* createLoadingScene() = 0;
    virtual bool isLoadingScene(const engine::Scene* scene) const = 0;
    // Told in this order.
    virtual std::vector<AppChangeStateProtocol*> backgroundListeners() = 0;
    virtual std::vector<AppChangeStateProtocol*> foregroundListeners() = 0;
};
