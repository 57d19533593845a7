/*
 * Follows the daily bonus from the calendar of twelve days to the paid reward and the closing of
 * its alert. Stored bonus records decide which day is due, and the alert is created from them.
 * Pressing OK pays and stores at once, then coins or flying rubies play out before the alert
 * closes. Tests therefore check money right after the press, and the panel, cells and close count
 * only after advancing time. The bot goes through the same payment path as a player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/BaseButton.h"
#include "game/app/MoneyNode.h"
#include "game/progress/DailyBonusAlert.h"
#include "game/progress/DailyBonusNode.h"
#include "game/words/LanguageManager.h"
#include "tests/game/progress/rewards/RewardAlertTest.h"

namespace {

class DailyBonusAlertTest : public reward_testing::RewardAlertTest {
  protected:
    // Today's bonus is due at the index: yesterday's bonus was the one before it.
    DailyBonusAlert* createForDay(int today) {
        // Day index 0 needs no records, as a fresh store already offers the first bonus. For later
        // days the wall and steady timestamps are both set one day back, so the two clocks agree:
        // 1000 - 86400 = -85400 on the steady one.
        if (today > 0) {
            UserDefaultsManager* values = UserDefaultsManager::getInstance();
            values->setIntValue(UserDefaultsItem::dailyBonusTime,
                                static_cast<int>(progress_testing::NOON_OF_DAY_200 - 86400));
            values->setIntValue(UserDefaultsItem::dailyBonusDay, today - 1);
            values->setIntValue(UserDefaultsItem::dailyBonusSteadyTimestamp, 1000 - 86400);
        }
        // Fails early if the prepared records do not make a bonus due, since the later checks
        // would then mean little.
        EXPECT_TRUE(DailyBonusManager::getInstance()->isDailyBonusAvailable());
        return DailyBonusAlert::create();
    }
    // A cell has a taken sprite only once its day is taken, so a null pointer stands for an open
    // day.
    static int takenCells(DailyBonusAlert* alert) {
        int taken = 0;
        for (DailyBonusNode* cell : alert->getDayCells())
            taken += cell->getTakenSprite() != nullptr;
        return taken;
    }
};

TEST_F(DailyBonusAlertTest, TwelveCellsInFourRowsOfThreeWithTodayPulsing) {
    DailyBonusAlert* alert = createForDay(3);
    EXPECT_EQ(alert->getTitleLabel()->getString(), LanguageManager::getString("DAILY_BONUS_ALERT_TITLE"));
    EXPECT_EQ(alert->getContentSize(), engine::Size(260, 345)) << "334 rounded up to whole strips";
    EXPECT_EQ(alert->getContainer()->getPosition(), engine::Vec2(128, 172.5f));
    const std::vector<DailyBonusNode*>& cells = alert->getDayCells();
    ASSERT_EQ(cells.size(), 12u);
    const float xs[] = {-63, 2, 67};
    const float ys[] = {97.5f, 32.5f, -32.5f, -97.5f};
    // Every third day pays rubies and the others coins, so the small numbers at indices 2, 5, 8
    // and 11 are ruby amounts.
    const char* amounts[] = {"500",  "1000", "5",  "1500", "2000", "10",
                             "2500", "3000", "15", "3500", "4000", "20"};
    for (size_t k = 0; k < cells.size(); ++k) {
        SCOPED_TRACE(k);
        // Cells fill row by row from the top: index 5 has column 5 % 3 = 2 and row 5 / 3 = 1,
        // which gives (67, 32.5).
        EXPECT_EQ(cells[k]->getPosition(), engine::Vec2(xs[k % 3], ys[k / 3]));
        EXPECT_EQ(cells[k]->getDayLabel()->getString(), std::to_string(k + 1));
        EXPECT_EQ(cells[k]->getAmountLabel()->getString(), amounts[k]);
        // With index 3 due, cells 0 to 2 are taken, cell 3 is marked as today's and the rest carry
        // neither mark.
        EXPECT_EQ(cells[k]->getTakenSprite() != nullptr, k < 3);
        EXPECT_EQ(cells[k]->getTodaySprite() != nullptr, k == 3);
        EXPECT_EQ(cells[k]->getIcon()->getPosition(), engine::Vec2(0, 9));
    }
    EXPECT_GT(cells[3]->getTodaySprite()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(alert->moneyType, MoneyType::coins) << "day 4 pays coins";
}

TEST_F(DailyBonusAlertTest, OkPaysAndStoresOnceAndTheAlertClosesWhenItsStepsAreDone) {
    struct Case {
        int today;
        MoneyType currency;
        GameDataType stored;
        int amount;
        int icons;
        float closesAfter;
    };
    // Coins fly no icons and finish after 1 s. Rubies fly one icon each and take 2 s. Index 11
    // covers the last cell of the calendar.
    const std::vector<Case> cases{
        {0, MoneyType::coins, GameDataType::coins, 500, 0, 1.0f},
        {2, MoneyType::ruby, GameDataType::ruby, 5, 5, 2.0f},
        {11, MoneyType::ruby, GameDataType::ruby, 20, 20, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        // All cases run in one test body, so money, bonus time and close count from the previous
        // round must be cleared or the next round would not start with an open bonus.
        resetManagers();
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::dailyBonusTime, -1);
        closes_ = 0;
        DailyBonusAlert* alert = createForDay(c.today);
        EXPECT_EQ(takenCells(alert), c.today);
        EXPECT_EQ(alert->moneyType, c.currency);
        show(alert);
        ASSERT_TRUE(alert->getOkButton()->isVisible());
        ASSERT_NE(alert->getMoneyNode(), nullptr);
        EXPECT_EQ(alert->getMoneyNode()->getType(), c.currency);

        alert->okPressed();
        // At once: paid, with the save record and the bonus record stored.
        EXPECT_EQ(MoneyManager::getInstance()->getCount(c.currency), c.amount);
        // Payment may not wait for the animation: if the application ended now, the reward and the
        // record of it would both be stored already.
        EXPECT_EQ(storedMoney(c.stored), c.amount);
        EXPECT_EQ(UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::dailyBonusDay, -1),
                  c.today);
        EXPECT_FALSE(DailyBonusManager::getInstance()->isDailyBonusAvailable());
        EXPECT_EQ(flyingIcons(), c.icons);
        EXPECT_TRUE(alert->getInProgress());

        // A second press, closes and the bot's answer while it plays out pay nothing more.
        alert->okPressed();
        alert->close();
        static_cast<WalkerAlertProtocol*>(alert)->closeAlert();
        // Stops a tenth of a second before the expected end, so an alert that closes too early is
        // caught.
        advance(c.closesAfter - 0.1f);
        EXPECT_EQ(closes_, 0) << "still playing out";
        EXPECT_TRUE(alert->getInProgress());
        EXPECT_EQ(alert->getMoneyNode()->getShownCount(), c.amount) << "counted up";
        DailyBonusNode* cell = alert->getDayCells()[static_cast<size_t>(c.today)];
        ASSERT_NE(cell->getTakenSprite(), nullptr);
        EXPECT_EQ(cell->getTakenSprite()->getOpacity(), 255);
        EXPECT_FALSE(cell->getTodaySprite()->isVisible());
        // The alert is still in progress here. The half second after it covers the remaining tenth
        // and the closing movement, and must end in one callback.
        alert->close();
        advance(0.5f);
        EXPECT_EQ(closes_, 1);
        EXPECT_EQ(MoneyManager::getInstance()->getCount(c.currency), c.amount) << "paid exactly once";
    }
}

TEST_F(DailyBonusAlertTest, RubiesReachThePanelWhenTheirFlightLands) {
    DailyBonusAlert* alert = createForDay(5);
    show(alert);
    alert->okPressed();
    // Index 5 pays 10 rubies. The balance on the panel and the taken mark both wait for the
    // landing, which comes between 0.9 s and 1.6 s after the press.
    advance(0.9f);
    EXPECT_EQ(alert->getMoneyNode()->getShownCount(), 0) << "the rubies are still flying";
    EXPECT_EQ(alert->getDayCells()[5]->getTakenSprite(), nullptr);
    advance(0.7f);
    EXPECT_EQ(alert->getMoneyNode()->getShownCount(), 10);
    EXPECT_NE(alert->getDayCells()[5]->getTakenSprite(), nullptr);
}

TEST_F(DailyBonusAlertTest, TheBotTakesTheBonusAsAPlayerWould) {
    DailyBonusAlert* alert = createForDay(0);
    // Shown directly instead of through the fixture's helper, which would let the entry movement
    // finish before the bot's first call.
    scene_->showModally(alert, false, [this] { ++closes_; });
    auto* bot = static_cast<WalkerAlertProtocol*>(alert);
    bot->closeAlert();
    EXPECT_FALSE(alert->isPaid()) << "not while it still moves in";
    advance(0.3f);
    bot->closeAlert();
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::coins), 500);
    // Long enough for the 1 s that a coin bonus takes and for the closing movement after it.
    advance(1.5f);
    EXPECT_EQ(closes_, 1);
}

}  // namespace
