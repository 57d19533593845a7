#pragma once

#include "game/play/GamePlayManager.h"
#include "game/play/GameScene.h"

// The level scene the play manager is running; null outside a level.
inline GameScene* runningGameScene() {
    return dynamic_cast<GameScene*>(GamePlayManager::getInstance()->gameScene);
}
