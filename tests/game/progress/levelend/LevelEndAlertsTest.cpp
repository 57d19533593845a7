/*
 * Drives the alerts that end a level through the steps a player sees, with simulated frames in
 * place of real time. A test creates an alert, fills its public fields, shows it modally in a bare
 * scene and advances time, then reads labels, money and the stored game data. The fixture counts
 * close callbacks, which proves that repeated or early closing has a single effect. Money and user
 * data live in singletons, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "game/app/BaseButton.h"
#include "game/app/MoneyManager.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/play/GamePlayManager.h"
#include "game/progress/AddRubyNode.h"
#include "game/progress/LevelCompletedAlert.h"
#include "game/progress/RubyAdAlert.h"
#include "game/progress/StarsNode.h"
#include "game/words/LanguageManager.h"
#include "tests/game/ui/TestScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

class LevelEndAlertsTest : public ui_testing::UiTest {
  protected:
    // The language is set before the base set-up so that texts loaded there are already English.
    // The zero-length frame at the end lets the director take a step with the new scene before a
    // test adds an alert.
    void SetUp() override {
        engine::Device::instance().setLanguageOverride("en");
        UiTest::SetUp();
        UserInfoManager::resetInstance();
        MoneyManager::resetInstance();
        scene_ = ui_testing::TestScene::create();
        director().runWithScene(scene_);
        step(0);
    }
    // The director is reset first, so the scene with its alerts is dropped before the managers
    // they work with are replaced.
    void TearDown() override {
        director().reset();
        MoneyManager::resetInstance();
        UserInfoManager::resetInstance();
        UiTest::TearDown();
        engine::Device::instance().setLanguageOverride("");
    }

    // Shown as level play shows it; counts how often its close callback ran.
    void show(BaseAlert* alert) {
        // The advance after showing gives the alert time to move in, so tests that call this start
        // from an alert that has settled.
        scene_->showModally(alert, false, [this] { ++closes_; });
        advance(0.3f);
    }

    ui_testing::TestScene* scene_ = nullptr;
    int closes_ = 0;
};

TEST_F(LevelEndAlertsTest, LevelCompletedCountsUpAddsCoinsOnceAndStoresThem) {
    // The stored level is already the next one to play, so with 13 stored the title names level 12
    // as completed.
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, 13);
    LevelCompletedAlert* alert = LevelCompletedAlert::create();
    alert->levelScores = {123, 45};
    alert->rubyCount = 0;
    alert->firstTry = 0.0f;
    EXPECT_EQ(alert->getLevelLabel()->getString(), LanguageManager::getString("LEVEL") + " 12");
    show(alert);
    // Half-way the lines show int(i / 50 x value) in single precision.
    advance(0.75f - 0.1f + 0.015f);
    // 25 / 50 x 123 is 61.5, which the cast cuts to 61.
    EXPECT_EQ(alert->getBaseValue()->getString(), std::to_string(static_cast<int>(25.0f / 50 * 123)));
    EXPECT_FALSE(alert->coinsAdded());
    // This close arrives in the middle of the count-up and must be dropped, not remembered: the
    // count stays 0 even after the numbers have finished.
    alert->close();
    advance(1.0f);
    EXPECT_EQ(closes_, 0) << "no closing while the numbers run";
    EXPECT_EQ(alert->getBaseValue()->getString(), "123");
    EXPECT_EQ(alert->getBonusValue()->getString(), "45");
    EXPECT_EQ(alert->getTotalValue()->getString(), "168");
    // Base and bonus are added together: 123 + 45 = 168.
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::coins), 168);
    // A separate GameData reads the stored bytes back, so the check does not depend on what the
    // manager holds in memory.
    GameData stored;
    stored.loadFromData(UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameData, {}));
    EXPECT_EQ(stored.getInt(GameDataType::coins), 168) << "stored with the count-up, not at some later save";
    EXPECT_EQ(alert->getStarsNode()->getFilledCount(), 2) << "a retried level shows two stars";
    // With no rubies the badge stays at the smallest positive normal float, so it is too small to
    // see without having a scale of zero.
    EXPECT_EQ(alert->getRubyBadge()->getScale(), std::numeric_limits<float>::min());

    // Both ways of closing are used in a row. They must lead to one callback and must not add the
    // coins again.
    alert->okPressed();
    alert->close();
    advance(1.5f);
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::coins), 168) << "added exactly once";
}

TEST_F(LevelEndAlertsTest, FirstTryShowsThreeStarsAndTheRubies) {
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, 5);
    LevelCompletedAlert* alert = LevelCompletedAlert::create();
    // Zero scores are a valid result: the count-up still finishes and the total reads 0.
    alert->levelScores = {0, 0};
    alert->rubyCount = 3;
    alert->firstTry = 1.0f;
    show(alert);
    advance(1.6f);
    EXPECT_EQ(alert->getStarsNode()->getFilledCount(), 3);
    EXPECT_FLOAT_EQ(alert->getRubyBadge()->getScale(), 1.0f);
    EXPECT_EQ(alert->getTotalValue()->getString(), "0");
}

TEST_F(LevelEndAlertsTest, FailedLevelOfferButtonsAndTheirCallbacks) {
    RubyAdAlert* alert = RubyAdAlert::create();
    alert->setType(RubyAdAlertType::levelFailed);
    alert->setInfoText("No moves left");
    EXPECT_EQ(alert->getTitleLabel()->getString(), LanguageManager::getString("GAME_FAILED_TITLE"));
    EXPECT_EQ(alert->getInfoLabel()->getString(), LanguageManager::getString("GAME_FAILED_DO_NOT_GIVE_UP"));
    // The price is read from the manager, so this check holds when the price changes.
    EXPECT_EQ(alert->getPriceLabel()->getString(),
              std::to_string(GamePlayManager::getInstance()->increaseLimitPrice()));
    EXPECT_EQ(alert->getFailureLabel()->getString(), "No moves left");
    EXPECT_EQ(alert->getSetBonusButton(), nullptr) << "no free continue without the set bonus";

    // A button without a callback does nothing; with one, only the callback acts.
    alert->continueForRuby();
    std::vector<std::string> pressed;
    alert->rubyCallback = [&pressed](RubyAdAlert*) { pressed.push_back("ruby"); };
    // This callback closes the alert itself, so the explicit close after it is a second request on
    // an alert that is already closing.
    alert->adCallback = [&pressed](RubyAdAlert* shown) {
        pressed.push_back("ad");
        shown->close();
    };
    show(alert);
    alert->continueForRuby();
    // The alert is still open at this point, as pressing the ruby button does nothing beyond its
    // callback.
    EXPECT_EQ(pressed, std::vector<std::string>({"ruby"}));
    alert->adCallback(alert);
    alert->close();
    advance(0.5f);
    EXPECT_EQ(closes_, 1) << "closing twice closes once";
}

TEST_F(LevelEndAlertsTest, AddLivesOfferShowsTheCountdown) {
    RubyAdAlert* alert = RubyAdAlert::create();
    alert->setType(RubyAdAlertType::addLives);
    EXPECT_EQ(alert->getPriceLabel()->getString(), "50");
    // 125 seconds are 2 x 60 + 5, shown with two digits for minutes and seconds.
    alert->timeChanged(125);
    EXPECT_EQ(alert->getInfoLabel()->getString(), "02:05");
    show(alert);
    alert->livesCountChanged(1);
    advance(0.5f);
    EXPECT_EQ(closes_, 1) << "a change of lives closes it";
}

}  // namespace
