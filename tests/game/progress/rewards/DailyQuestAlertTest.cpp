/*
 * Exercises the list of daily quests, from the rows it shows to the payment of finished ones. The
 * fixture brings the five quests into different states through the quest manager before it creates
 * the alert, so the rows show that progress from the start. A claim marks the quest, pays and
 * stores the rubies and reports an event at once, while the icons and the balance on the panel
 * follow later. Presses are sent as real taps where visibility and touch areas matter, and as
 * direct calls where the claim's own checks are tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/BaseButton.h"
#include "game/app/MoneyNode.h"
#include "game/progress/DailyQuestAlert.h"
#include "game/progress/DailyQuestCell.h"
#include "game/words/LanguageManager.h"
#include "tests/game/progress/rewards/RewardAlertTest.h"

namespace {

class DailyQuestAlertTest : public reward_testing::RewardAlertTest {
  protected:
    // Progress must be reported before the alert is created. Claiming the boss quest through the
    // manager marks it as claimed without paying, which is why the ruby balance still starts at 0.
    void SetUp() override {
        RewardAlertTest::SetUp();
        // Won levels done and waiting, bosses done and claimed, equipment under way, videos done and waiting.
        report(DailyQuestType::levelComplete, 10);
        report(DailyQuestType::defeatBosses, 2);
        quests()->claimReward(DailyQuestType::defeatBosses);
        report(DailyQuestType::buyEquipment, 1);
        report(DailyQuestType::watchAd, 3);
        alert_ = DailyQuestAlert::create();
        show(alert_);
        // Setting up produces events of its own, so they are cleared to let tests count from zero.
        engine::AnalyticsPlugin::instance().clearRecords();
    }

    static DailyQuestManager* quests() { return DailyQuestManager::getInstance(); }
    static void report(DailyQuestType type, int times) {
        for (int i = 0; i < times; ++i)
            quests()->updateQuest(type);
    }
    // The cast passes a null cell through, so the result is null when the table has no cell at
    // that index.
    DailyQuestCell* row(size_t index) const {
        return dynamic_cast<DailyQuestCell*>(alert_->getTableView()->cellAtIndex(index));
    }
    // A button's position is relative to its parent, so the parent does the conversion to world
    // space. The tap then takes the same route as a finger.
    void press(BaseButton* button) { tap(button->getParent()->convertToWorldSpace(button->getPosition())); }
    static int rubies() { return MoneyManager::getInstance()->getCount(MoneyType::ruby); }

    DailyQuestAlert* alert_ = nullptr;
};

TEST_F(DailyQuestAlertTest, RowsShowEachQuestsProgressRewardAndState) {
    EXPECT_EQ(alert_->getTitleLabel()->getString(), LanguageManager::getString("DAILY_QUEST_TITLE"));
    EXPECT_EQ(alert_->getContentSize(), engine::Size(260, 405));
    EXPECT_EQ(alert_->getTableView()->getViewSize(), engine::Size(260, 4 * DailyQuestCell::cellSize().height))
        << "four whole rows, the fifth scrolled to";
    EXPECT_EQ(alert_->getTableView()->getPosition(), engine::Vec2(0, 10));
    EXPECT_EQ(alert_->getTableView()->numberOfCells(), 5u);
    EXPECT_TRUE(alert_->getCancelButton()->isVisible());
    EXPECT_FALSE(alert_->getOkButton()->isVisible());
    EXPECT_EQ(alert_->getMoneyNode()->getType(), MoneyType::ruby);

    struct Row {
        DailyQuestType type;
        const char* progress;
        float percent;
        bool claim;
        bool done;
    };
    // Only the four rows in sight are listed. Together they cover the states: waiting for a claim,
    // already claimed, under way and not begun.
    const std::vector<Row> rows{
        {DailyQuestType::levelComplete, "10/10", 100, true, false},
        {DailyQuestType::defeatBosses, "2/2", 100, false, true},
        {DailyQuestType::buyEquipment, "1/3", 100.0f / 3, false, false},
        {DailyQuestType::useHint, "0/10", 0, false, false},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        DailyQuestCell* cell = row(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getItem(), rows[i].type);
        EXPECT_EQ(cell->getNameLabel()->getString(), dailyQuestTypeName(rows[i].type));
        EXPECT_EQ(cell->getProgressLabel()->getString(), rows[i].progress);
        EXPECT_FLOAT_EQ(cell->getProgressBar()->getPercent(), rows[i].percent);
        EXPECT_EQ(cell->getRewardLabel()->getString(), "5");
        // A full bar is not enough for the claim button: the boss quest stands at 2/2 but shows
        // the done icon, as its reward has been taken.
        EXPECT_EQ(cell->getClaimButton()->isVisible(), rows[i].claim);
        EXPECT_EQ(cell->getDoneIcon()->isVisible(), rows[i].done);
    }
    EXPECT_EQ(row(0)->getNameLabel()->getString(), "Win 10 levels");
}

TEST_F(DailyQuestAlertTest, QuestNamesTakeThePluralFormOfTheirTarget) {
    struct Row {
        DailyQuestType type;
        const char* english;
        const char* russian;
    };
    // Russian needs different forms for 2 to 4 and for 10, as in "2 босса" and "10 уровней", while
    // "видео" does not change.
    const std::vector<Row> rows{
        {DailyQuestType::levelComplete, "Win 10 levels", "Пройди 10 уровней"},
        {DailyQuestType::defeatBosses, "Defeat 2 bosses", "Победи 2 босса"},
        {DailyQuestType::buyEquipment, "Buy 3 items", "Купи 3 предмета"},
        {DailyQuestType::useHint, "Use 10 hints", "Используй 10 подсказок"},
        {DailyQuestType::watchAd, "Watch 3 videos", "Посмотри 3 видео"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(dailyQuestTypeName(row.type), row.english);
    // Names are built on each call, so the same function gives Russian right after the switch.
    LanguageManager::getInstance()->setLanguage(Language::ru, LanguagePart::app);
    for (const Row& row : rows)
        EXPECT_EQ(dailyQuestTypeName(row.type), row.russian);
}

TEST_F(DailyQuestAlertTest, AClaimPaysAndStoresAtOnceAndOnlyOnce) {
    // Won levels and videos are waiting. The boss quest no longer counts, since it was claimed in
    // the set-up.
    ASSERT_EQ(quests()->getRewardCount(), 2);
    press(row(0)->getClaimButton());
    EXPECT_EQ(rubies(), 5);
    EXPECT_EQ(storedMoney(GameDataType::ruby), 5);
    EXPECT_TRUE(quests()->isRewardClaimed(DailyQuestType::levelComplete));
    EXPECT_EQ(quests()->getRewardCount(), 1);
    EXPECT_FALSE(row(0)->getClaimButton()->isVisible());
    EXPECT_TRUE(row(0)->getDoneIcon()->isVisible());
    EXPECT_EQ(flyingIcons(), 5);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].category, "DailyQuest");
    EXPECT_EQ(events()[0].action, "claim");
    EXPECT_EQ(events()[0].label, "levelComplete");
    EXPECT_EQ(alert_->getMoneyNode()->getShownCount(), 0) << "the panel follows when the rubies land";
    // By now the rubies have landed, and the panel catches up with the balance that was paid at
    // the press.
    advance(1.05f);
    EXPECT_EQ(alert_->getMoneyNode()->getShownCount(), 5);

    // Claims of a claimed, an unfinished or an empty row pay nothing.
    alert_->claim(row(0));
    alert_->claim(row(1));
    alert_->claim(row(2));
    alert_->claim(nullptr);
    EXPECT_EQ(rubies(), 5);
    EXPECT_EQ(events().size(), 1u);
}

TEST_F(DailyQuestAlertTest, TheVideoQuestPaysTenAndClosingDuringTheFlightLosesNothing) {
    // The video quest is the fifth row and lies outside the visible part, so a separate cell is
    // made for it and handed to the alert.
    DailyQuestCell* videos = DailyQuestCell::create();
    videos->setItem(DailyQuestType::watchAd);
    EXPECT_EQ(videos->getRewardLabel()->getString(), "10");
    EXPECT_TRUE(videos->getClaimButton()->isVisible());
    alert_->claim(videos);
    EXPECT_EQ(flyingIcons(), 10);
    // The icons are still in flight when the alert is closed. Paying does not depend on their
    // landing, so all 10 rubies remain in balance and store.
    advance(0.3f);
    press(alert_->getCancelButton());
    advance(0.5f);
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(rubies(), 10);
    EXPECT_EQ(storedMoney(GameDataType::ruby), 10);
    // The won-levels reward is still waiting: closing the alert does not claim it.
    EXPECT_EQ(quests()->getRewardCount(), 1);
}

TEST_F(DailyQuestAlertTest, AClaimButtonScrolledUnderTheTitleClaimsNothing) {
    engine::TableView* table = alert_->getTableView();
    BaseButton* claim = row(0)->getClaimButton();
    ASSERT_TRUE(claim->isVisible());
    // Brings the list and the button into the same world coordinates, whatever nodes lie between
    // them.
    const auto worldRect = [](const engine::Node* node, engine::Size size) {
        return node->getNodeToWorldTransform().applyToRect(engine::Rect(engine::Vec2(), size));
    };
    const engine::Rect view = worldRect(table, table->getViewSize());
    // Scrolled until the button's middle is a few points above the list's top edge.
    const float rise = view.maxY() + 4 - worldRect(claim, claim->getContentSize()).midY();
    table->setContentOffset(table->getContentOffset() + engine::Vec2(0, rise));
    ASSERT_NE(row(0), nullptr) << "the first row is still partly in sight";
    // Table cells can be reused for other rows, so this confirms that the pointer taken before
    // scrolling still belongs to row 0.
    ASSERT_EQ(row(0)->getClaimButton(), claim);
    const engine::Rect drawn = worldRect(claim, claim->getContentSize());
    ASSERT_GT(drawn.maxY(), view.maxY() + 2) << "the button reaches above the list, under the title";

    // Picks the middle of the part that sticks out above the list. The point is inside the button
    // but outside the visible list, so only clipping of touches can reject it.
    tap({drawn.midX(), (std::max(drawn.minY(), view.maxY()) + drawn.maxY()) / 2});
    advance(0.5f);
    EXPECT_EQ(rubies(), 0);
    // The quest stays claimable, so the reward can still be taken once the row is back in view.
    EXPECT_FALSE(quests()->isRewardClaimed(DailyQuestType::levelComplete));
    EXPECT_TRUE(events().empty());
}

TEST_F(DailyQuestAlertTest, TheBotClosesIt) {
    // Two rewards are waiting at this point, yet the bot's closing leaves them unclaimed and pays
    // nothing.
    static_cast<WalkerAlertProtocol*>(alert_)->closeAlert();
    advance(0.5f);
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(rubies(), 0);
}

}  // namespace
