#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "engine/platform/Bytes.h"
#include "engine/platform/Clock.h"
#include "game/app/BaseScene.h"
#include "game/app/ModalNode.h"
#include "game/app/MoneyManager.h"
#include "game/app/TipNodes.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/home/HomeTipManager.h"
#include "game/home/InventoryScene.h"
#include "game/progress/DailyBonusManager.h"
#include "game/progress/EquipmentManager.h"
#include "tests/game/progress/ProgressTest.h"
#include "tests/game/support/HomeSceneSetup.h"
#include "tests/game/support/PlainScene.h"
#include "tests/game/support/VideoNetworks.h"
#include "tests/game/ui/TopModalLayer.h"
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

// The home screen itself on a manual clock at noon of day 200 in UTC, the levels it opens plain scenes.
class HomeSceneTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        clock_ = std::make_shared<engine::ManualClockSource>(progress_testing::NOON_OF_DAY_200 * 1000,
                                                             1000 * 1000);
        engine::Clock::instance().setSource(clock_);
        game_testing::resetVideoNetworks();
        HomeScene::levelSceneMaker() = [this] {
            level_ = game_testing::PlainScene::create();
            return level_;
        };
    }
    void TearDown() override {
        game_testing::resetVideoNetworks();
        HomeTest::TearDown();
        engine::Clock::instance().setSource(nullptr);
    }

    // Every home tip already shown and today's daily bonus taken, so that an arrival brings up nothing.
    static void quietArrivals() {
        UserDefaultsManager::getInstance()->setDataValue(
            UserDefaultsItem::homeTipJson, engine::bytesFromString(R"({"homeTips":[1,2,3,4,5]})"));
        HomeTipManager::resetInstance();
        DailyBonusManager::getInstance()->isDailyBonusAvailable();
        DailyBonusManager::getInstance()->bonusReceived();
    }

    // The home screen as the loading scene opens it, its controls slid in.
    HomeScene* openHome() {
        home_ = HomeScene::create();
        director().runWithScene(home_);
        advance(0.5f);
        return home_;
    }

    // Away to a pushed scene and back, as from the wardrobe.
    void arriveAgain() {
        home_->pushScene(game_testing::PlainScene::create());
        advance(2.5f);
        auto* away = dynamic_cast<BaseScene*>(director().getRunningScene());
        ASSERT_NE(away, home_);
        away->popAnimated();
        advance(2.5f);
        ASSERT_EQ(director().getRunningScene(), home_);
    }

    static int eventCount(const std::string& category, const std::string& action) {
        int count = 0;
        for (const auto& record : events())
            count += record.category == category && record.action == action;
        return count;
    }

    // The modal layer or tip holder children of the home scene.
    int promptsUp() const {
        int count = 0;
        for (engine::Node* child : home_->getChildren())
            count +=
                dynamic_cast<ModalNode*>(child) != nullptr || dynamic_cast<TipHolderNode*>(child) != nullptr;
        return count;
    }
    // The alert of the top modal layer, as its class; null when there is none or it is another one.
    template <typename Alert>
    Alert* shownAlert() const {
        ModalNode* layer = ui_testing::topModalLayer(home_);
        return layer ? dynamic_cast<Alert*>(layer->getContentNode()) : nullptr;
    }
    TipHolderNode* shownTip() const {
        TipHolderNode* found = nullptr;
        for (engine::Node* child : home_->getChildren()) {
            if (auto* holder = dynamic_cast<TipHolderNode*>(child))
                found = holder;
        }
        return found;
    }

    std::shared_ptr<engine::ManualClockSource> clock_;
    HomeScene* home_ = nullptr;
    BaseScene* level_ = nullptr;
};

}  // namespace home_testing
