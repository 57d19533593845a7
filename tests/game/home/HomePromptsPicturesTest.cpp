/*
 * Shows the daily bonus, the daily quests, the rules and the rate prompt over the home background,
 * keeps pictures of them and checks that their parts are drawn where the nodes say they stand. A
 * test writes the saved values or quest progress first, then creates the alert and shows it, waits
 * for it to settle and captures a frame. Node positions are turned into screen points by worldOf,
 * and the drawing around such a point is compared with a plain colour taken from the same frame. A
 * part that is missing or misplaced therefore leaves too few differing points.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/app/Constants.h"
#include "game/app/ModalNode.h"
#include "game/app/MoneyNode.h"
#include "game/app/TextAlert.h"
#include "game/home/HomeBackgroundNode.h"
#include "game/home/RateAlert.h"
#include "game/home/RuleMenuItem.h"
#include "game/home/RulesScene.h"
#include "game/progress/DailyBonusAlert.h"
#include "game/progress/DailyBonusNode.h"
#include "game/progress/DailyQuestAlert.h"
#include "game/progress/DailyQuestCell.h"
#include "game/words/LanguageManager.h"
#include "tests/game/progress/rewards/RewardAlertTest.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"

namespace {

// The home screen's prompts and the rules screen drawn by the real renderer at 640 x 960 pixels (two a
// point), kept as pictures in $QM_SCREENSHOT_DIR, or else in the build tree's screenshots folder.
class HomePromptsPicturesTest : public game_testing::LevelPicturesTest<reward_testing::RewardAlertTest> {
  protected:
    // Without a renderer gl_ is empty and the set-up ends early. Otherwise the background goes in
    // at depth -200, behind the prompts that the tests show.
    void SetUp() override {
        LevelPicturesTest::SetUp();
        if (!gl_)
            return;
        scene_->addChild(HomeBackgroundNode::create(), -200);
    }

    // The zero step redraws the scene at the present moment, so animations stay where the last
    // advance left them.
    engine::Image capture(const std::string& name) {
        step(0);
        return game_testing::keepFrame(*gl_, QM_SCREENSHOT_DEFAULT_DIR, name);
    }
    // Points are in the 320 x 480 design space with y growing upwards: {2, 470} lies 2 points from
    // the left edge and 10 below the top.
    static engine::Color4B pixel(const engine::Image& frame, engine::Vec2 point) {
        return game_testing::designPixel(frame, point.x, point.y);
    }
    // A node's position is measured in its parent's space, so the node must already have a parent.
    static engine::Vec2 worldOf(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

TEST_F(HomePromptsPicturesTest, DailyBonusOnDayThree) {
    // The last bonus was taken one day of 86400 seconds earlier, on day index 1. Days count from
    // zero, so today is index 2, the third day. The wall time and the steady timestamp are both
    // set a day back to tell the same story.
    UserDefaultsManager* values = UserDefaultsManager::getInstance();
    values->setIntValue(UserDefaultsItem::dailyBonusTime,
                        static_cast<int>(progress_testing::NOON_OF_DAY_200 - 86400));
    values->setIntValue(UserDefaultsItem::dailyBonusDay, 1);
    values->setIntValue(UserDefaultsItem::dailyBonusSteadyTimestamp, 1000 - 86400);
    // These two stop the test before a picture of some other day is kept under this name.
    ASSERT_TRUE(DailyBonusManager::getInstance()->isDailyBonusAvailable());
    ASSERT_EQ(DailyBonusManager::getInstance()->getCurrentDay(), 2);
    DailyBonusAlert* alert = DailyBonusAlert::create();
    show(alert);
    advance(0.5f);
    const engine::Image frame = capture("daily_bonus_day3.png");

    // The cells stand on the grid of the alert, 65 points apart, the middle column 2 points right of the
    // alert's centre line.
    const std::vector<DailyBonusNode*>& cells = alert->getDayCells();
    const engine::Vec2 centre = worldOf(alert->getContainer());
    // 97.5 is one and a half steps of 65. Cell 0 is the left neighbour of cell 1, and cell 4
    // stands right below it, which makes three cells to a row.
    EXPECT_EQ(worldOf(cells[1]), centre + engine::Vec2(2, 97.5f));
    EXPECT_EQ(worldOf(cells[0]).x - worldOf(cells[1]).x, -65);
    EXPECT_EQ(worldOf(cells[4]).y - worldOf(cells[1]).y, -65);
    // Half a step right and half a step down from the first cell is the spot where four cells
    // meet, so the alert's own colour shows there.
    const engine::Color4B body = pixel(frame, worldOf(cells[0]) + engine::Vec2(32.5f, -32.5f));
    for (DailyBonusNode* cell : cells)
        EXPECT_GT(game_testing::pointsUnlike(frame, worldOf(cell), 40, body), 100)
            << "a drawn cell at its place";
    // The rubies' panel slid in at the top left.
    MoneyNode* panel = alert->getMoneyNode();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getType(), MoneyType::ruby);
    // The reference colour comes from the screen's left edge near the top, beside the panel.
    EXPECT_GT(game_testing::pointsUnlike(frame,
                                         worldOf(panel) + engine::Vec2(panel->getContentSize().width / 2, 10),
                                         16, pixel(frame, {2, 470})),
              20);
}

TEST_F(HomePromptsPicturesTest, DailyQuestsWithAClaimableRow) {
    // The three quests end in three different states: ten levels complete the first, one boss
    // leaves the second part way, and the three purchases are complete and already claimed.
    for (int i = 0; i < 10; ++i)
        DailyQuestManager::getInstance()->updateQuest(DailyQuestType::levelComplete);
    DailyQuestManager::getInstance()->updateQuest(DailyQuestType::defeatBosses);
    for (int i = 0; i < 3; ++i)
        DailyQuestManager::getInstance()->updateQuest(DailyQuestType::buyEquipment);
    // The claim has to follow the updates, as there is no reward to take before the quest is
    // complete.
    DailyQuestManager::getInstance()->claimReward(DailyQuestType::buyEquipment);
    DailyQuestAlert* alert = DailyQuestAlert::create();
    show(alert);
    advance(0.5f);
    const engine::Image frame = capture("daily_quests_claimable.png");

    auto* first = dynamic_cast<DailyQuestCell*>(alert->getTableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    // The claimable quest is expected in the first row; the position checks below would mean
    // nothing for a hidden button.
    ASSERT_TRUE(first->getClaimButton()->isVisible());
    const engine::Vec2 button = worldOf(first->getClaimButton());
    // The claim button on the right of the first row, under its bar, inside the alert.
    EXPECT_GT(button.x, worldOf(first->getProgressBar()).x);
    EXPECT_LT(button.y, worldOf(first->getProgressBar()).y);
    EXPECT_TRUE(alert->getBoundingBox().containsPoint(button));
    // The colour 110 points left of the name stands for the plain row, against which the button
    // must stand out.
    const engine::Color4B cellColour = pixel(frame, worldOf(first->getNameLabel()) + engine::Vec2(-110, 0));
    EXPECT_GT(game_testing::pointsUnlike(frame, button, 20, cellColour), 30);
}

// Four rows show whole, the fourth clear of the alert's frame, and the names read right in both languages.
TEST_F(HomePromptsPicturesTest, DailyQuestsShowFourWholeRowsInEnglishAndRussian) {
    // This local struct hides the enum of the same name, so the enum is written as ::Language
    // within this test.
    struct Language {
        ::Language language;
        const char* picture;
        const char* bosses;
    };
    const engine::Color4B alertBlue{20, 116, 213, 255};
    DailyQuestManager::getInstance()->updateQuest(DailyQuestType::defeatBosses);
    // Both languages run in one scene, so each pass closes its alert before the next one is shown.
    for (const Language& each : {Language{::Language::en, "daily_quests_en.png", "Defeat 2 bosses"},
                                 Language{::Language::ru, "daily_quests_ru.png", "Победи 2 босса"}}) {
        SCOPED_TRACE(each.picture);
        // The language is set before the alert is created, so that its rows are built with the
        // right names.
        LanguageManager::getInstance()->setLanguage(each.language, LanguagePart::app);
        DailyQuestAlert* alert = DailyQuestAlert::create();
        show(alert);
        advance(0.5f);
        const engine::Image frame = capture(each.picture);

        engine::TableView* table = alert->getTableView();
        const float tableBottom = worldOf(table).y;
        auto* fourth = dynamic_cast<DailyQuestCell*>(table->cellAtIndex(3));
        ASSERT_NE(fourth, nullptr);
        // A row's {0, 0} is its lower left corner. The 0.01 forgives float rounding when the row
        // ends exactly at the list's edge.
        EXPECT_GE(fourth->convertToWorldSpace({0, 0}).y, tableBottom - 0.01f)
            << "the fourth row inside the list";
        auto* second = dynamic_cast<DailyQuestCell*>(table->cellAtIndex(1));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->getNameLabel()->getString(), each.bosses);

        // Down the fourth row's plain left part, past its edge and shadow: the alert's colour shows between
        // the row and the frame, as it does between two rows.
        const engine::Vec2 inside = fourth->convertToWorldSpace({20, fourth->getContentSize().height / 2});
        // Probes run down one column, the x of inside; the tolerance of 60 lets slight shading
        // still count as the alert's blue.
        const auto isBlue = [&](float y) {
            return game_testing::colourDifference(pixel(frame, {inside.x, y}), alertBlue) < 60;
        };
        // Goes down from y to the first blue pixel, looking no further than 10 points under the
        // list, then counts the unbroken blue run. A step of 0.5 points is one pixel, so a 3 point
        // gap gives 6. If no blue is found in that reach, the result is 0.
        const auto blueBelow = [&](float y) {
            while (y > tableBottom - 10 && !isBlue(y))
                y -= 0.5f;
            int run = 0;
            for (; isBlue(y); y -= 0.5f)
                ++run;
            return run;
        };
        // The measure starts inside the second row, 44 points above its bottom, and so finds the
        // gap between the second and third rows.
        const int betweenRows = blueBelow(second->convertToWorldSpace({20, 44}).y);
        const int belowFourth = blueBelow(inside.y);
        // Both limits hold together: with 10 blue pixels between rows the fourth needs at least 5
        // below it, and with 8 or fewer the floor of 4 decides.
        EXPECT_GE(belowFourth, 4) << betweenRows
                                  << " between rows; pixels of the alert's colour under the fourth row";
        EXPECT_GE(belowFourth * 2, betweenRows) << "at least half the room between two rows";
        static_cast<WalkerAlertProtocol*>(alert)->closeAlert();
        advance(0.5f);
        // An alert still closing would lie under the next one and spoil its picture.
        ASSERT_FALSE(scene_->isModalShown());
    }
}

TEST_F(HomePromptsPicturesTest, RulesAndOneRule) {
    RulesScene* rules = RulesScene::create();
    scene_->pushScene(rules);
    advance(2);
    ASSERT_EQ(director().getRunningScene(), rules);
    const engine::Image menu = capture("rules_scene.png");
    std::vector<engine::Node*> scrolls = rules->getMenu()->getChildren();
    // The count is asserted because scrolls[5] is used further down.
    ASSERT_EQ(scrolls.size(), 7u);
    // This sky is taken before the rule opens, so it also serves as the undimmed colour for the
    // last check.
    const engine::Color4B sky = pixel(menu, {20, 300});
    for (engine::Node* scroll : scrolls)
        EXPECT_GT(game_testing::pointsUnlike(menu, worldOf(scroll), 30, sky), 100) << "a scroll at its place";
    EXPECT_GT(game_testing::pointsUnlike(menu, worldOf(rules->getBackButton()), 20, sky), 40)
        << "the back button";

    // The handler is called directly with the sixth scroll, without a tap.
    rules->rulePressed(scrolls[5]);
    advance(0.5f);
    const engine::Image rule = capture("rules_hints_rule.png");
    EXPECT_LT(pixel(rule, {4, 470}).b, sky.b) << "the rules screen dimmed under the alert";
}

TEST_F(HomePromptsPicturesTest, RatePromptAfterYes) {
    RateAlert* alert = RateAlert::create();
    show(alert);
    const engine::Image question = capture("rate_prompt.png");
    const engine::Rect box = alert->getBoundingBox();
    // The reference is the alert's own colour, taken 8 points above the middle of its lower edge.
    EXPECT_GT(game_testing::pointsUnlike(question, worldOf(alert->getYesButton()), 20,
                                         pixel(question, {box.midX(), box.minY() + 8})),
              20);
    // The first answer leaves the prompt up with its next question, which the second picture
    // shows.
    alert->yesPressed();
    advance(0.5f);
    capture("rate_prompt_rate.png");
}

}  // namespace
