/*
 * Lets the autoplay driver pass the home screen, open a level and switch the test bot on, and
 * checks when it reports being done or having failed. The home screen is the real one; the level
 * is a fake that shares a log with the fake game, so the order of the bot's requests can be read
 * from one list. The driver acts only when update is called, which run does after each step of the
 * scene. The bot, the clock and the managers are shared by the process, so the tests must set them
 * up before the home screen opens and TearDown has to release them.
 */
#include "game/app/AutoplayDriver.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Bytes.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "game/app/DebugLog.h"
#include "game/app/GameDataType.h"
#include "game/app/MoneyManager.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/home/HomeTipManager.h"
#include "game/progress/DailyBonusManager.h"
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
        // Replaces the level the home screen would open. The log and game_.scene are set before
        // the scene is returned, so they are ready when the bot makes its first request.
        HomeScene::levelSceneMaker() = [this] {
            FakeLevelScene* level = FakeLevelScene::create();
            level->log = &log_;
            game_.scene = level;
            ++levelsOpened_;
            return level;
        };
        Walker::getInstance()->setGame(&game_);
        setDebugLogSink([](const std::string&, const std::string&) {});
    }

    // Kept out of SetUp so that a test can first store the level, the tips and the bonus state
    // that decide what comes up on arrival.
    void openHome() {
        home_ = HomeScene::create();
        director().runWithScene(home_);
    }

    void TearDown() override {
        // A null source takes the test's clock away. The bot is switched off before its game is
        // removed, and both happen before the director drops the level that game_.scene points to.
        engine::Clock::instance().setSource(nullptr);
        Walker::getInstance()->turnOn(false);
        Walker::getInstance()->setGame(nullptr);
        setDebugLogSink(nullptr);
        director().reset();
        game_testing::clearHomeScene();
        UiTest::TearDown();
    }

    // Advances in sixtieths of a second, so 3 seconds are about 180 rounds. The scene moves first
    // and the driver then reacts to what it finds.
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
    HomeScene* home_ = nullptr;
};

TEST_F(AutoplayDriverTest, OpensALevelFromTheHubOnceAndSwitchesTheBotOnThere) {
    openHome();
    AutoplayDriver driver(2);
    // Three seconds leave time after the first opening, so a driver that opened a second level
    // would be caught by the count.
    run(driver, 3);
    EXPECT_EQ(levelsOpened_, 1);
    ASSERT_NE(game_.scene, nullptr);
    // The game holds the level through the bot's interface, so the cast is needed to compare it
    // with the running scene.
    EXPECT_EQ(dynamic_cast<engine::Scene*>(game_.scene), director().getRunningScene());
    EXPECT_TRUE(Walker::getInstance()->isTurnedOn());
    ASSERT_GE(log_.size(), 2u);
    // The hint is given by the game before it is asked of the scene: the bot adds a word hint and
    // then spends it.
    EXPECT_EQ(log_[0], "addWordHint");
    EXPECT_EQ(log_[1], "wordHint");

    Walker::getInstance()->levelFinished();
    EXPECT_FALSE(driver.isDone());
    Walker::getInstance()->levelFinished();
    EXPECT_TRUE(driver.isDone());
}

TEST_F(AutoplayDriverTest, WithoutALimitItNeverEnds) {
    openHome();
    // A limit of 0 stands for no limit, so no number of wins makes the driver done.
    AutoplayDriver driver(0);
    run(driver, 3);
    for (int i = 0; i < 3; ++i)
        Walker::getInstance()->levelFinished();
    EXPECT_FALSE(driver.isDone());
}

// A bot that cannot win (no word list, a level it cannot finish) would play on for good; each level gets a
// bound of the clock's time instead, counted from the start and from each win.
TEST_F(AutoplayDriverTest, ALevelNotWonWithinTheBoundEndsTheRunNamingTheLevel) {
    // Installed before the driver is made, so the bound is measured on this clock from the start.
    auto clock = std::make_shared<engine::ManualClockSource>(int64_t{1784538307} * 1000, 1000);
    engine::Clock::instance().setSource(clock);
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, 7);
    openHome();
    AutoplayDriver driver(3);
    run(driver, 3);
    ASSERT_TRUE(Walker::getInstance()->isTurnedOn());
    const int64_t bound = AutoplayDriver::LEVEL_BOUND_MILLISECONDS;
    EXPECT_EQ(bound, 20 * 60 * 1000);

    // The bound is 1,200,000 ms. 1,199,000 pass without failure, the win starts the count again,
    // and another 1,199,000 pass too, though the sum is far over the bound. The last 1,000 reach
    // it exactly, and that already counts as a failure.
    clock->advanceMilliseconds(bound - 1000);
    driver.update();
    EXPECT_EQ(driver.failure(), "");
    Walker::getInstance()->levelFinished();
    driver.update();
    clock->advanceMilliseconds(bound - 1000);
    driver.update();
    EXPECT_EQ(driver.failure(), "") << "a win starts the bound again";

    clock->advanceMilliseconds(1000);
    driver.update();
    // The 7 comes from the stored game data; the fake game would answer 12.
    EXPECT_EQ(driver.failure(),
              "the test bot did not win level 7 within 20 minutes of play (in the game scene)");
    EXPECT_FALSE(driver.isDone());
}

TEST_F(AutoplayDriverTest, PassesEachArrivalPromptOfTheHomeScreenAsAPlayerWouldThenPlays) {
    struct Case {
        const char* name;
        bool tipsShown;
        bool bonusTaken;
        int level;
        bool paysBonus;
        bool ratePrompt;
    };
    for (const Case& row :
         {Case{"first tips", false, false, 1, false, false}, Case{"daily bonus", true, false, 1, true, false},
          Case{"rate prompt", true, true, 20, false, true}}) {
        SCOPED_TRACE(row.name);
        // Drops the previous row's scenes before the stored values under them are changed.
        director().reset();
        levelsOpened_ = 0;
        UserDefaultsManager* values = UserDefaultsManager::getInstance();
        values->setDataValue(UserDefaultsItem::homeTipJson,
                             engine::bytesFromString(row.tipsShown ? R"({"homeTips":[1,2,3,4,5]})" : "{}"));
        // A new instance has to read the tips just stored; the old one could still hold those of
        // the row before.
        HomeTipManager::resetInstance();
        values->setIntValue(UserDefaultsItem::dailyBonusTime, -1);
        if (row.bonusTaken) {
            DailyBonusManager::getInstance()->isDailyBonusAvailable();
            DailyBonusManager::getInstance()->bonusReceived();
        }
        UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, row.level);
        HomeScene::linkAddresses().storePackage = "org.example.game";
        const int coins = MoneyManager::getInstance()->getCount(MoneyType::coins);
        const int rubies = MoneyManager::getInstance()->getCount(MoneyType::ruby);
        openHome();
        // One step brings the prompt up before a driver exists, which proves that there is
        // something to pass.
        step(1.0f / 60);
        ASSERT_TRUE(home_->isModalShown()) << "a prompt came up on arrival";
        AutoplayDriver driver(1);
        run(driver, 6);
        EXPECT_EQ(levelsOpened_, 1);
        EXPECT_NE(dynamic_cast<engine::Scene*>(game_.scene), home_);
        // Coins and rubies are added up because the bonus may be paid in either. Comparing with
        // paysBonus also proves that the other rows pay nothing.
        EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::coins) +
                          MoneyManager::getInstance()->getCount(MoneyType::ruby) >
                      coins + rubies,
                  row.paysBonus)
            << "the bonus is taken";
        EXPECT_EQ(values->getIntValue(UserDefaultsItem::rateAppShownFlag, 0), row.ratePrompt ? 1 : 0);
        // Switched off before the next row drops the level that game_.scene still points to.
        Walker::getInstance()->turnOn(false);
    }
}

}  // namespace
