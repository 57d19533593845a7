#pragma once

#include <string>

#include "engine/platform/Bytes.h"
#include "game/app/BaseScene.h"
#include "game/app/MoneyManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/InventoryScene.h"
#include "game/progress/EquipmentManager.h"
#include "tests/game/support/HomeSceneSetup.h"
#include "tests/game/ui/UiTest.h"

namespace home_testing {

// A fresh English install for the home screen's scenes, with their managers dropped after each test.
class HomeTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        game_testing::freshEnglishInstall();
        BaseScene::safeArea = engine::Rect(0, 0, 320, 480);
    }

    void TearDown() override {
        director().reset();
        BaseScene::safeArea = engine::Rect();
        game_testing::clearHomeScene();
        UiTest::TearDown();
    }

    // The player's save record, as the start-up restore hands it to the managers.
    static void restore(const std::string& json) {
        UserInfoManager::getInstance()->gameData()->loadFromData(engine::bytesFromString(json));
        MoneyManager::getInstance()->refreshGameData();
        EquipmentManager::getInstance()->refreshGameData();
    }

    // The wardrobe as the hub pushes it: built, then on stage with its controls slid in.
    static InventoryScene* openWardrobe() {
        InventoryScene* scene = InventoryScene::create();
        scene->prepareScene(SceneFuture::pushedIn, nullptr);
        director().runWithScene(scene);
        advance(0.5f);
        return scene;
    }
};

}  // namespace home_testing
