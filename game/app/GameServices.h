#pragma once

#include "game/app/GameApplicationServices.h"

// The game's own managers and scenes, as the application object starts and tells them.
class GameServices : public GameApplicationServices {
  public:
    void startAnalytics() override;
    void startLevelTips() override;
    void reloadCloudWordsIfNeeded() override;
    void setScenesSafeArea(const engine::Rect& points) override;
    engine::Scene* createLoadingScene() override;
    bool isLoadingScene(const engine::Scene* scene) const override;
    std::vector<AppChangeStateProtocol*> backgroundListeners() override;
    std::vector<AppChangeStateProtocol*> foregroundListeners() override;
};
