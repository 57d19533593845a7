/*
 * Gives reward alert tests a controlled setting and ways to look at the result. A test hands its
 * alert to show, which opens it on the running scene and moves time on; the test can then count
 * the flying icons, read closes_ or compare the stored money. Clock, safe area, language override
 * and managers are shared by the whole process, so TearDown puts back what SetUp changed.
 */
#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "game/app/GameData.h"
#include "game/app/ModalNode.h"
#include "game/app/MoneyManager.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/DailyBonusManager.h"
#include "game/progress/DailyQuestManager.h"
#include "tests/game/progress/ProgressTest.h"
#include "tests/game/ui/TestScene.h"
#include "tests/game/ui/UiTest.h"

namespace reward_testing {

// A fresh English install with no money, a manual clock at noon of day 200 in UTC and a running scene
// to show the reward alerts on.
class RewardAlertTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        engine::Device::instance().setLanguageOverride("en");
        UiTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // The constant is in seconds and the clock source takes epoch milliseconds, hence the
        // factor of 1000.
        clock_ = std::make_shared<engine::ManualClockSource>(progress_testing::NOON_OF_DAY_200 * 1000,
                                                             1000 * 1000);
        engine::Clock::instance().setSource(clock_);
        BaseScene::safeArea = engine::Rect(0, 0, 320, 480);
        resetManagers();
        scene_ = ui_testing::TestScene::create();
        director().runWithScene(scene_);
        step(0);
    }
    void TearDown() override {
        // The director goes first, so the scene is let go while the managers and the manual clock
        // are still in place.
        director().reset();
        resetManagers();
        BaseScene::safeArea = engine::Rect();
        engine::Clock::instance().setSource(nullptr);
        UiTest::TearDown();
        engine::Device::instance().setLanguageOverride("");
    }
    static void resetManagers() {
        DailyBonusManager::resetInstance();
        DailyQuestManager::resetInstance();
        MoneyManager::resetInstance();
        UserInfoManager::resetInstance();
    }

    // Shown as the home screen shows it, and moved in.
    void show(BaseAlert* alert) {
        // Counting the calls, rather than setting a flag, lets a test tell one closing from two.
        scene_->showModally(alert, false, [this] { ++closes_; });
        advance(0.6f);
    }
    engine::Node* modalLayer() const {
        for (engine::Node* child : scene_->getChildren()) {
            if (dynamic_cast<ModalNode*>(child))
                return child;
        }
        return nullptr;
    }
    // The icons flying over the alert.
    int flyingIcons() const {
        engine::Node* layer = modalLayer();
        int count = 0;
        // Without a modal layer the loop runs over an empty list and the count stays 0.
        for (engine::Node* child : layer ? layer->getChildren() : std::vector<engine::Node*>{})
            count += child->getLocalZOrder() == 9600;
        return count;
    }
    // Decodes the saved game data afresh instead of asking MoneyManager, so a change still held
    // only in memory does not show here.
    static int storedMoney(GameDataType type) {
        GameData stored;
        stored.loadFromData(UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameData, {}));
        return stored.getInt(type);
    }

    std::shared_ptr<engine::ManualClockSource> clock_;
    ui_testing::TestScene* scene_ = nullptr;
    int closes_ = 0;
};

}  // namespace reward_testing
