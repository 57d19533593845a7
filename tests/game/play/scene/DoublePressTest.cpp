#include <gtest/gtest.h>

#include "engine/plugins/AnalyticsPlugin.h"
#include "game/app/ActionAlert.h"
#include "game/app/BaseButton.h"
#include "game/app/MoneyManager.h"
#include "game/app/TextAlert.h"
#include "game/play/HintButton.h"
#include "game/play/HintManager.h"
#include "game/progress/LivesManager.h"
#include "game/progress/RubyAdAlert.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"

namespace {

// Two presses of one finger that reach the level scene within one step, as a quick double tap does.
class DoublePressTest : public scene_testing::GameSceneTest {
  protected:
    void doubleTap(engine::Vec2 world) {
        for (int press = 0; press < 2; ++press) {
            director().injectTouchBegan(1, world);
            director().injectTouchEnded(1, world);
        }
        step(0);
    }
};

TEST_F(DoublePressTest, ADoubleTapOnAHintForRubiesBuysOne) {
    enterLevel(4);
    pressOk();
    MoneyManager::getInstance()->add(MoneyType::ruby, 10);
    const int before = HintManager::getInstance()->count(HintType::word);
    scene_->showBuyHintsAlert();
    advance(0.5f);
    ActionAlert* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    doubleTap(entryOf(menu, ActionType::wordHintForRuby));
    EXPECT_EQ(HintManager::getInstance()->count(HintType::word), before + 1);
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), 5);

    // A deliberate later tap buys the next one: the menu stays open for that.
    advance(0.2f);
    tap(entryOf(menu, ActionType::wordHintForRuby));
    EXPECT_EQ(HintManager::getInstance()->count(HintType::word), before + 2);
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), 0);
}

TEST_F(DoublePressTest, ADoubleTapOnTheVideoButtonOfALostLevelAsksForOneVideo) {
    enterLevel(4);
    pressOk();
    auto* offer = loseWithWord(2, "cat");
    ASSERT_NE(offer, nullptr);
    // The stand-in networks load their videos on the shared clock.
    clock_->advanceSeconds(2);
    step(0);
    ASSERT_TRUE(offer->getAdButton()->isVisible());
    engine::AnalyticsPlugin::instance().clearRecords();
    doubleTap(worldCentreOf(offer->getAdButton()));
    int asked = 0;
    for (const auto& record : engine::AnalyticsPlugin::instance().records())
        asked += record.type == engine::AnalyticsRecord::Type::Event && record.category == "WatchAd";
    EXPECT_EQ(asked, 1);
    clock_->advanceSeconds(60);
    advance(1);
}

// The second press of a double tap on "Try again" comes that many frames after the first (up to 0.1 s).
class DoublePressOnTryAgainTest : public DoublePressTest, public testing::WithParamInterface<int> {};

TEST_P(DoublePressOnTryAgainTest, AfterLeavingTheLevelRestartsIt) {
    enterLevelFromHome(3);
    pressOk();
    ActionAlert* loseLife = leaveAfterAWord();
    ASSERT_NE(loseLife, nullptr);
    // The game menu has gone, and its place may hold the new menu: it is told by its entries.
    ASSERT_FALSE(loseLife->getMenuItems().empty());
    ASSERT_EQ(loseLife->getMenuItems().front()->getTag(), static_cast<int>(ActionType::restartLevel));
    ASSERT_TRUE(LivesManager::getInstance()->canPlay());

    // The menu moves up as it leaves: the go-home entry under it passes under the finger.
    const engine::Vec2 tryAgain = entryOf(loseLife, ActionType::restartLevel);
    if (GetParam() == 0) {
        doubleTap(tryAgain);
    } else {
        tap(tryAgain);
        advance(static_cast<float>(GetParam()) / 60);
        tap(tryAgain);
    }
    ASSERT_FALSE(wentHome()) << "sent home";
    EXPECT_EQ(director().getRunningScene(), scene_);
    EXPECT_FALSE(scene_->isLifeTaken()) << "the level started again";
}

INSTANTIATE_TEST_SUITE_P(FramesApart, DoublePressOnTryAgainTest, testing::Range(0, 7));

}  // namespace
