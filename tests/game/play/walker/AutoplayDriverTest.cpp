#include "game/app/AutoplayDriver.h"

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "game/app/DebugLog.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/progress/EquipmentManager.h"
#include "game/progress/LivesManager.h"
#include "game/words/LanguageManager.h"
#include "tests/game/play/walker/WalkerFakes.h"
#include "tests/game/support/HomeSceneSetup.h"
#include "tests/game/ui/UiTest.h"

namespace {

using namespace walker_testing;

class AutoplayDriverTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        game_testing::freshEnglishInstall();
        game_.log = &log_;
        HomeScene::levelSceneMaker() = [this] {
            FakeLevelScene* level = FakeLevelScene::create();
            level->log = &log_;
            game_.scene = level;
            ++levelsOpened_;
            return level;
        };
        Walker::getInstance()->setGame(&game_);
        setDebugLogSink([](const std::string&, const std::string&) {});
        director().runWithScene(HomeScene::create());
    }

    void TearDown() override {
        Walker::getInstance()->turnOn(false);
        Walker::getInstance()->setGame(nullptr);
        setDebugLogSink(nullptr);
        director().reset();
        game_testing::clearHomeScene();
        UiTest::TearDown();
    }

    void run(AutoplayDriver& driver, float seconds) {
        const float dt = 1.0f / 60;
        for (float passed = 0; passed < seconds; passed += dt) {
            step(dt);
            driver.update();
        }
    }

    FakeGame game_;
    Log log_;
    int levelsOpened_ = 0;
};

TEST_F(AutoplayDriverTest, OpensALevelFromTheHubOnceAndSwitchesTheBotOnThere) {
    AutoplayDriver driver(2);
    run(driver, 3);
    EXPECT_EQ(levelsOpened_, 1);
    ASSERT_NE(game_.scene, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Scene*>(game_.scene), director().getRunningScene());
    EXPECT_TRUE(Walker::getInstance()->isTurnedOn());
    ASSERT_GE(log_.size(), 2u);
    EXPECT_EQ(log_[0], "addWordHint");
    EXPECT_EQ(log_[1], "wordHint");

    Walker::getInstance()->levelFinished();
    EXPECT_FALSE(driver.isDone());
    Walker::getInstance()->levelFinished();
    EXPECT_TRUE(driver.isDone());
}

TEST_F(AutoplayDriverTest, WithoutALimitItNeverEnds) {
    AutoplayDriver driver(0);
    run(driver, 3);
    for (int i = 0; i < 3; ++i)
        Walker::getInstance()->levelFinished();
    EXPECT_FALSE(driver.isDone());
}

}  // namespace
