#pragma once

#include "engine/base/Create.h"
#include "game/app/BaseScene.h"

namespace game_testing {

// A scene of the game's frame with nothing on it.
class PlainScene : public BaseScene {
  public:
    static PlainScene* create() { return engine::createInitialized<PlainScene>(); }
    void setupLocalization() override {}
    void refreshGameData() override {}
};

}  // namespace game_testing
