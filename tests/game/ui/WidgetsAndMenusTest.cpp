/*
 * Tests the small widgets and the action menu by driving a real scene on the virtual clock.
 * WidgetsTest puts up an empty scene with fresh money and user records; MenuTest adds helpers that
 * open a menu, find an entry on screen and press it. Money tests compare the manager, the stored
 * record and the panel's label. Timed tests step just short of and just past a moment to pin when
 * something happens. Sounds of the opening are drained first, so later checks see only what the
 * test caused.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/app/ActionAlert.h"
#include "game/app/BaseButton.h"
#include "game/app/ModalNode.h"
#include "game/app/MoneyManager.h"
#include "game/app/MoneyNode.h"
#include "game/app/UserInfoManager.h"
#include "game/app/Widgets.h"
#include "game/words/LanguageManager.h"
#include "tests/game/ui/TestScene.h"
#include "tests/game/ui/TopModalLayer.h"
#include "tests/game/ui/UiTest.h"

namespace {

using ui_testing::TestScene;

class WidgetsTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        UserInfoManager::resetInstance();
        MoneyManager::resetInstance();
        // This is static and outlives the scene, so it is set before the scene is created and
        // emptied again in TearDown.
        BaseScene::safeArea = engine::Rect(0, 0, 320, 480);
        scene = TestScene::create();
        director().runWithScene(scene);
        advance(0.2f);
        // Called for its clearing effect: sounds of the scene's start must not count in a test.
        playedSounds();
    }
    void TearDown() override {
        director().reset();
        MoneyManager::resetInstance();
        UserInfoManager::resetInstance();
        BaseScene::safeArea = engine::Rect();
        UiTest::TearDown();
    }
    ModalNode* topLayer() const { return ui_testing::topModalLayer(scene); }
    TestScene* scene = nullptr;
};

// Records every percent a bar is set to.
class RecordingBar : public CroppedSprite {
  public:
    static RecordingBar* create() { return engine::createInitialized<RecordingBar>(); }
    std::vector<float> percents;
    std::vector<double> times;
};

TEST_F(WidgetsTest, BarsCountInWholePercents) {
    CroppedSprite* bar = CroppedSprite::create();
    scene->addChild(bar);
    // A bar moves by whole percents, so steps is the distance rounded down. From 10.5 to 20 is
    // 9.5, which gives 9 steps and ends at 19.5, short of the target.
    struct Case {
        float from, target, duration;
        float firstStep, lastValue;
        int steps;
    };
    const std::vector<Case> cases = {
        {0, 90, 0.5f, 1, 90, 90},
        {90, 100, 0.1f, 91, 100, 10},
        {50, 40, 1, 49, 40, 10},
        {10.5f, 20, 1, 11.5f, 19.5f, 9},
    };
    for (const Case& c : cases) {
        bar->setPercent(c.from);
        bar->setPercentAnimated(c.target, c.duration);
        // The duration is shared out evenly over the steps: 90 to 100 in 0.1 seconds is one step
        // each 0.01 seconds.
        const float interval = c.duration / static_cast<float>(c.steps);
        // Slightly more than one interval, so that rounding cannot leave the first step undone.
        step(interval * 1.0001f);
        EXPECT_NEAR(bar->getPercent(), c.firstStep, 1e-4) << c.from << " -> " << c.target;
        // Together with the first step this makes one step fewer than the total, so the bar must
        // not have reached its last value yet.
        for (int k = 1; k < c.steps - 1; ++k)
            step(interval);
        EXPECT_NE(bar->getPercent(), c.lastValue) << c.from << " -> " << c.target;
        step(interval * 1.01f);
        EXPECT_NEAR(bar->getPercent(), c.lastValue, 1e-4) << c.from << " -> " << c.target;
        // Half a second more shows that the bar stays where it ended.
        advance(0.5f);
        EXPECT_NEAR(bar->getPercent(), c.lastValue, 1e-4);
    }
    // Less than a whole percent: nothing happens.
    bar->setPercent(50);
    // The distance is 0.6, which rounds down to no steps, so no action may be started.
    bar->setPercentAnimated(50.6f, 1);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

TEST_F(WidgetsTest, CounterDigitsTurnRedFromFiveDown) {
    CounterNode* counter = CounterNode::create();
    ASSERT_EQ(counter->getDigits().size(), 2u);
    EXPECT_EQ(counter->getDigits()[0]->getPosition(), engine::Vec2(-13.5f, 0));
    EXPECT_EQ(counter->getDigits()[1]->getPosition(), engine::Vec2(13.5f, 0));
    const engine::Color4B red(255, 0, 0, 255);
    const engine::Color4B white(255, 255, 255, 255);
    // The columns are value, tens, units and colour. 120 is shown as 99, and -5 puts the minus
    // sign in the tens place. Both digits turn red together from 5 down, negative values included.
    const std::vector<std::tuple<int, std::string, std::string, engine::Color4B>> cases = {
        {6, "0", "6", white},  {5, "0", "5", red},     {20, "2", "0", white}, {0, "0", "0", red},
        {99, "9", "9", white}, {120, "9", "9", white}, {-5, "-", "5", red},
    };
    for (const auto& [value, tens, units, colour] : cases) {
        counter->setValue(value);
        EXPECT_EQ(counter->getDigits()[0]->getValueLabel()->getString(), tens) << value;
        EXPECT_EQ(counter->getDigits()[1]->getValueLabel()->getString(), units) << value;
        for (DigitCounterNode* digit : counter->getDigits())
            EXPECT_EQ(digit->getValueLabel()->getTextColor(), colour) << value;
    }
}

TEST_F(WidgetsTest, BubblesShiftIntoTheSafeAreaAndKeepTheirArrowOnTheSpot) {
    engine::Node* nearLeft = engine::Node::create();
    nearLeft->setContentSize({20, 20});
    nearLeft->setPosition(0, 200);
    scene->addChild(nearLeft);
    InfoBubbleNode* bubble = InfoBubbleNode::create();
    bubble->setText("Hello");
    const float width = bubble->getBubbleSize().width;
    // The node's middle is at x 10, so a centred bubble wider than 20 would begin left of the
    // screen; this makes sure the shift is needed.
    ASSERT_GT(width, 20);
    bubble->addToNode(nearLeft);
    EXPECT_FLOAT_EQ(bubble->getPositionX(), 5 + width / 2);  // its left edge 5 points inside
    // The arrow moves back by as much as the bubble moved. With a width of 60 the bubble's centre
    // goes from 10 to 35 and the arrow sits at -25 from it, which is x 10 again.
    EXPECT_FLOAT_EQ(bubble->getArrowSprite()->getPositionX(), -(5 + width / 2 - 10));
    // The 20 is the node's height; the bubble's position lies above that by 0.3 of its own height.
    EXPECT_FLOAT_EQ(bubble->getPositionY(), 20 + bubble->getBubbleSize().height * 0.3f);

    engine::Node* middle = engine::Node::create();
    middle->setContentSize({20, 20});
    middle->setPosition(150, 200);
    scene->addChild(middle);
    InfoBubbleNode* fits = InfoBubbleNode::create();
    fits->addToNode(middle);
    // Positions are relative to the node, so 10 is half its width: the bubble is centred and the
    // arrow needs no correction.
    EXPECT_FLOAT_EQ(fits->getPositionX(), 10);
    EXPECT_FLOAT_EQ(fits->getArrowSprite()->getPositionX(), 0);
}

TEST_F(WidgetsTest, HealthBarShowsItsShare) {
    HealthPointNode* health = HealthPointNode::create();
    health->setHealth(0.25f);
    // Health is a share from 0 to 1 while the bar counts in percent, so 0.25 becomes 25.
    EXPECT_FLOAT_EQ(health->getBar()->getPercent(), 25);
    EXPECT_EQ(health->getTexturesSize(), health->getBar()->getContentSize());
    EXPECT_GT(health->getTexturesSize().width, 0);
}

TEST_F(WidgetsTest, MoneyIsCountedInTheLiveRecord) {
    MoneyManager* money = MoneyManager::getInstance();
    GameData* record = UserInfoManager::getInstance()->gameData();
    money->add(MoneyType::ruby, 19);
    // A spend above the count is refused whole and changes neither the manager nor the record.
    // Spending exactly what is there, 20 of 20, is allowed.
    EXPECT_FALSE(money->spend(MoneyType::ruby, 20));
    EXPECT_EQ(money->getCount(MoneyType::ruby), 19);
    EXPECT_EQ(record->getInt(GameDataType::ruby), 19);
    money->add(MoneyType::ruby, 1);
    EXPECT_TRUE(money->spend(MoneyType::ruby, 20));
    EXPECT_EQ(money->getCount(MoneyType::ruby), 0);
    EXPECT_EQ(record->getInt(GameDataType::ruby), 0);
    money->add(MoneyType::coins, 150);
    EXPECT_EQ(record->getInt(GameDataType::coins), 150);
    record->setInt(GameDataType::coins, 7);
    // The record was changed without the manager, which takes the new count over through this
    // call.
    money->refreshGameData();
    EXPECT_EQ(money->getCount(MoneyType::coins), 7);
}

TEST_F(WidgetsTest, ExtremeStoredCountsStayWithinRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int stored;
        int added;
        int expected;
    };
    MoneyManager* money = MoneyManager::getInstance();
    GameData* record = UserInfoManager::getInstance()->gameData();
    // Sums stop at the limits of int: the largest count plus 100 stays the largest, and the
    // smallest minus 1 stays the smallest. The middle row, 3 added to 5 below the limit, must
    // still be exact.
    for (const Case& each : {Case{kMax, 100, kMax}, Case{kMax - 5, 3, kMax - 2}, Case{kMin, -1, kMin}}) {
        SCOPED_TRACE(each.stored);
        record->setInt(GameDataType::coins, each.stored);
        money->refreshGameData();
        money->add(MoneyType::coins, each.added);
        EXPECT_EQ(money->getCount(MoneyType::coins), each.expected);
        EXPECT_EQ(record->getInt(GameDataType::coins), each.expected);
    }
    record->setInt(GameDataType::ruby, 3);
    money->refreshGameData();
    // A huge price must be refused like any other that is above the count.
    EXPECT_FALSE(money->spend(MoneyType::ruby, kMax));
    EXPECT_EQ(money->getCount(MoneyType::ruby), 3);

    // The count-up to the largest count ends there.
    record->setInt(GameDataType::coins, kMax - 2);
    money->refreshGameData();
    MoneyNode* panel = MoneyNode::create();
    panel->setType(MoneyType::coins);
    scene->addChild(panel);
    // Only 2 are left below the limit, so adding 10 ends at the limit and the label must not wrap
    // round to a negative number.
    money->add(MoneyType::coins, 10);
    panel->refreshAnimated(0.3f);
    // Longer than the 0.3 seconds of the count-up, so the label has its final text.
    step(0.4f);
    EXPECT_EQ(panel->getCountLabel()->getString(), std::to_string(kMax));
}

TEST_F(WidgetsTest, OnlyARubiesPanelWithSomethingToDoShowsItsPlus) {
    struct Case {
        MoneyType type;
        bool action;
        bool canAddMoney;
        bool plus;
    };
    // The plus needs three things at once: the ruby type, a callback and leave to add money. The
    // first row has them all, and each later row lacks a different one.
    for (const Case& row :
         {Case{MoneyType::ruby, true, true, true}, Case{MoneyType::ruby, false, true, false},
          Case{MoneyType::ruby, true, false, false}, Case{MoneyType::coins, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.type) << row.action << row.canAddMoney);
        MoneyNode* panel = MoneyNode::create();
        panel->setType(row.type);
        if (row.action)
            panel->callback = [] {};
        panel->setCanAddMoney(row.canAddMoney);
        scene->addChild(panel);
        EXPECT_EQ(panel->getPlusSprite()->isVisible(), row.plus);
    }
}

TEST_F(WidgetsTest, PanelsReportTapsOnlyInsideAndCountUp) {
    // The scene's listener lies beneath the panel, so touchesReceived tells whether the panel let
    // a tap through.
    scene->listenForTouches();
    MoneyNode* panel = MoneyNode::create();
    panel->setType(MoneyType::ruby);
    panel->setPosition(100, 100);
    int taps = 0;
    panel->callback = [&] { ++taps; };
    scene->addChild(panel);
    EXPECT_TRUE(panel->getPlusSprite()->isVisible());
    const engine::Size size = panel->getContentSize();
    // The panel's position is its lower left corner, so half its size is added to hit the middle.
    tap({100 + size.width / 2, 100 + size.height / 2});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(scene->touchesReceived, 0);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"button_touch.ogg"});  // the rubies panel's touch
    tap({5, 5});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(scene->touchesReceived, 1);

    // A panel that may not add money swallows the tap and does nothing.
    panel->setCanAddMoney(false);
    EXPECT_FALSE(panel->getPlusSprite()->isVisible());
    tap({100 + size.width / 2, 100 + size.height / 2});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(scene->touchesReceived, 1);

    MoneyManager::getInstance()->add(MoneyType::ruby, 100);
    panel->refresh();
    EXPECT_EQ(panel->getCountLabel()->getString(), "100");
    MoneyManager::getInstance()->add(MoneyType::ruby, 3);
    panel->refreshAnimated(1.0f);
    // The shown count is the target from the start; only the label runs up to it over the given
    // time.
    EXPECT_EQ(panel->getShownCount(), 103);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        step(0.25f);
        shown.push_back(panel->getCountLabel()->getString());
    }
    // Three rubies are counted over one second. After the first quarter the label still reads 100,
    // then it gains one with each step and ends on 103.
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "101", "102", "103"}));
}

class MenuTest : public WidgetsTest {
  protected:
    // Opens a menu and lets 0.3 seconds pass, so entries can be pressed, then drops the sounds of
    // the opening.
    ActionAlert* showMenu(const std::vector<ActionType>& actions, MoneyType money = MoneyType::none) {
        ActionAlert* alert = ActionAlert::create();
        alert->moneyType = money;
        alert->setupTitleAndItems("Menu", actions, nullptr);
        // Presses are kept as action numbers, not as rows: soundOn is recorded as 10 wherever it
        // stands.
        alert->actionCallback = [this](ActionAlert*, ActionType action) {
            pressed.push_back(static_cast<int>(action));
        };
        scene->showModally(alert, false, nullptr);
        advance(0.3f);
        playedSounds();
        return alert;
    }
    engine::Vec2 entryCentre(ActionAlert* alert, size_t index) const {
        engine::MenuItem* item = alert->getMenuItems()[index].get();
        // An entry's position is relative to its parent, while touches are injected in world
        // coordinates. It is worked out anew for each press, as the menu may have moved.
        return item->getParent()->convertToWorldSpace(item->getPosition());
    }
    void press(ActionAlert* alert, size_t index) { tap(entryCentre(alert, index)); }
    std::vector<int> pressed;
};

TEST_F(MenuTest, RowsStack85ApartFromTheBottom) {
    ActionAlert* alert = ActionAlert::create();
    alert->setupTitleAndItems("Menu", {ActionType::soundOn, ActionType::musicOn, ActionType::rateApp},
                              nullptr);
    // Three rows of 85 make 255. The sum of 305 is then rounded up to a multiple of 15, which
    // gives 315.
    const float height = 40 + 10 + 255;
    EXPECT_EQ(alert->getContentSize(), engine::Size(260, std::ceil(height / 15) * 15));
    ASSERT_EQ(alert->getMenuItems().size(), 3u);
    // Centres from the top row down, 85 apart. The last one is half a row, 42.5, above a bottom
    // margin of 15.
    const float rowsAboveBottom[] = {227.5f, 142.5f, 57.5f};
    for (size_t i = 0; i < 3; ++i) {
        engine::MenuItem* item = alert->getMenuItems()[i].get();
        EXPECT_FLOAT_EQ(alert->getMenu()->getPositionY() + item->getPositionY(), rowsAboveBottom[i]) << i;
        EXPECT_FLOAT_EQ(alert->getMenu()->getPositionX(), 130);
    }
    // An entry's tag is its action number, here 10 for soundOn.
    EXPECT_EQ(alert->getMenuItems()[0]->getTag(), 10);
}

TEST_F(MenuTest, PressesReportTheirEntryAndChangeActionSwapsInPlace) {
    ActionAlert* alert = showMenu({ActionType::soundOn, ActionType::privacyPolicy, ActionType::watchGiftAd});
    EXPECT_TRUE(alert->getCancelButton()->isVisible());
    press(alert, 0);
    press(alert, 1);
    EXPECT_EQ(pressed, (std::vector<int>{10, 16}));
    EXPECT_EQ(playedSounds(), (std::vector<std::string>{"button_touch.ogg", "button_touch.ogg"}));

    alert->changeAction(ActionType::soundOn, ActionType::soundOff);
    // Looked up after the change, so the check holds for whichever item now stands in the first
    // row.
    auto* item = dynamic_cast<ActionItem*>(alert->getMenuItems()[0].get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getAction(), ActionType::soundOff);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(item->getNormalImage())->getTexture(),
              NodeFactory::getInstance()->textureForName(TextureName::actionSoundOff));
    press(alert, 0);
    EXPECT_EQ(pressed.back(), 11);
    alert->changeAction(ActionType::cancelLevel, ActionType::restartLevel);  // no such entry

    // Only the gift entry pulses.
    auto* gift = dynamic_cast<ActionItem*>(alert->getMenuItems()[2].get());
    // Tag 1441 finds the pulse, which must run once on the gift's picture and not at all on the
    // sound entry.
    EXPECT_EQ(gift->getNormalImage()->getNumberOfRunningActionsByTag(1441), 1u);
    EXPECT_EQ(item->getNormalImage()->getNumberOfRunningActionsByTag(1441), 0u);
    float largest = 0;
    // Fifty frames cover 2.5 seconds. The largest scale is kept because a single frame could fall
    // anywhere in the pulse.
    for (int i = 0; i < 50; ++i) {
        step(0.05f);
        largest = std::max(largest, gift->getNormalImage()->getScale());
    }
    EXPECT_NEAR(largest, 1.1f, 0.01);
    EXPECT_EQ(item->getNormalImage()->getScale(), 1);
}

TEST_F(MenuTest, OnePressAFrameAndNoneWhileTheMenuLeaves) {
    ActionAlert* alert = showMenu({ActionType::soundOn, ActionType::rateApp});
    const engine::Vec2 first = entryCentre(alert, 0);
    // Both taps go in before a single frame is run, and only one of them may be reported.
    for (int press = 0; press < 2; ++press) {
        director().injectTouchBegan(1, first);
        director().injectTouchEnded(1, first);
    }
    step(0);
    EXPECT_EQ(pressed, (std::vector<int>{10})) << "a double tap within a frame";
    // Time has to move on by a frame before the next press counts.
    step(1.0f / 60);
    press(alert, 0);
    EXPECT_EQ(pressed, (std::vector<int>{10, 10})) << "a press in a later frame";

    // Holds the alert alive, since the loop below still asks it for its entries while it is
    // closing.
    engine::RefPtr<ActionAlert> keep(alert);
    alert->close();
    for (int frame = 0; frame < 10; ++frame) {
        step(1.0f / 60);
        // Follows the entry as the menu leaves; the tap after it goes to the place where the entry
        // stood at rest.
        press(alert, 0);
        tap(first);
    }
    EXPECT_EQ(pressed, (std::vector<int>{10, 10})) << "the leaving menu takes no press";
}

TEST_F(MenuTest, EntriesShrinkWhilePressed) {
    ActionAlert* alert = showMenu({ActionType::rateApp});
    // The touch is left down without an end, so the entry is seen in its pressed state.
    director().injectTouchBegan(1, entryCentre(alert, 0));
    advance(0.15f);
    EXPECT_NEAR(alert->getMenuItems()[0]->getScale(), 0.9f, 1e-3);
    director().injectTouchEnded(1, entryCentre(alert, 0));
    advance(0.15f);
    EXPECT_NEAR(alert->getMenuItems()[0]->getScale(), 1, 1e-3);
}

TEST_F(MenuTest, TheRubyPanelSlidesInAndOut) {
    ActionAlert* alert = showMenu({ActionType::anyLetterHintForRuby}, MoneyType::ruby);
    MoneyNode* panel = alert->getMoneyNode();
    ASSERT_NE(panel, nullptr);
    // The panel hangs on the modal layer beside the alert, so its positions are those of the layer
    // and do not depend on the alert's size.
    EXPECT_EQ(panel->getParent(), topLayer());
    EXPECT_FALSE(panel->getPlusSprite()->isVisible());
    // Added to the 0.3 seconds spent in showMenu, this gives the panel time to reach its place.
    advance(0.1f);
    EXPECT_EQ(panel->getPosition(), panel->shownPosition);
    EXPECT_FLOAT_EQ(panel->shownPosition.x, 5);
    // The position is the lower left corner, so the panel's height and a margin of 5 are taken
    // from the screen's 480.
    EXPECT_FLOAT_EQ(panel->shownPosition.y, 480 - panel->getContentSize().height - 5);
    // Hidden means wholly off the left side: a panel 80 wide would start at -85 and end 5 points
    // before the edge.
    EXPECT_FLOAT_EQ(panel->hiddenPosition.x, -5 - panel->getContentSize().width);
    alert->close();
    advance(0.3f);
    // The modal layer must be gone within 0.3 seconds of closing.
    EXPECT_EQ(topLayer(), nullptr);
}

TEST_F(MenuTest, RubiesInFlightAreCreditedOnceAndHoldTheAlert) {
    ActionAlert* alert = showMenu({ActionType::watchGiftAd, ActionType::rateApp}, MoneyType::ruby);
    int credited = 0;
    alert->showRubyFlyAnimation(ActionType::watchGiftAd, 5, [&] { ++credited; });
    // The menu is switched off during the flight, so the press on the second entry must go
    // unreported.
    EXPECT_FALSE(alert->getMenu()->isEnabled());
    press(alert, 1);
    EXPECT_TRUE(pressed.empty());
    // Both ways of closing are tried while the rubies fly. Neither may take the layer away before
    // the credit has been given.
    alert->close();
    alert->closeAlert();
    advance(0.5f);
    EXPECT_NE(topLayer(), nullptr);
    // This brings the flight to 1.05 seconds, when the credit must have come. The menu then takes
    // presses again, so the earlier requests to close were dropped and not merely put off.
    advance(0.55f);
    EXPECT_EQ(credited, 1);
    EXPECT_TRUE(alert->getMenu()->isEnabled());
    press(alert, 1);
    EXPECT_EQ(pressed, std::vector<int>{3});

    // Taken away mid-flight: still credited, once.
    alert->showRubyFlyAnimation(ActionType::watchGiftAd, 5, [&] { ++credited; });
    advance(0.3f);
    // Removing the layer has to run the callback at once, as the count is checked before another
    // frame. The 1.5 seconds after it show that the end of the flight does not credit again.
    topLayer()->removeFromParent(true);
    EXPECT_EQ(credited, 2);
    advance(1.5f);
    EXPECT_EQ(credited, 2);
}

TEST_F(MenuTest, TextsAreReadAgainInTheNewLanguage) {
    ActionAlert* alert = showMenu({ActionType::privacyPolicy, ActionType::refreshLettersHintForRuby});
    // An action without an icon becomes a plain text item, one with an icon an ActionItem, hence
    // the two casts.
    auto* text = dynamic_cast<engine::MenuItemLabel*>(alert->getMenuItems()[0].get());
    auto* hint = dynamic_cast<ActionItem*>(alert->getMenuItems()[1].get());
    ASSERT_NE(text, nullptr);
    ASSERT_NE(hint, nullptr);
    // Kept as a copy, because the label is about to receive another text.
    const std::string english = hint->getTitleLabel()->getString();
    EXPECT_NE(english.find("10"), std::string::npos);
    EXPECT_NE(text->getLabel()->getString().find('\n'), std::string::npos);
    EXPECT_EQ(text->getLabel()->getString().find(' '), std::string::npos);

    LanguageManager::getInstance()->setLanguage(Language::ru, LanguagePart::app);
    // The texts are replaced on the existing items, so the pointers taken above are still used
    // after this call.
    alert->setupLocalization();
    EXPECT_NE(hint->getTitleLabel()->getString(), english);
    EXPECT_NE(hint->getTitleLabel()->getString().find("10"), std::string::npos);
    EXPECT_EQ(text->getLabel()->getString(), actionTypeName(ActionType::privacyPolicy));
    press(alert, 0);
    // The entry still reports the same action once its text has changed.
    EXPECT_EQ(pressed, std::vector<int>{16});
}

TEST_F(MenuTest, HintsFlyWhileTheMenuStaysLive) {
    ActionAlert* alert = showMenu({ActionType::wordHintForRuby});
    int landed = 0;
    // Unlike flying rubies, a flying hint leaves the menu enabled.
    alert->showHintFlyAnimation(ActionType::wordHintForRuby, HintType::word, {300, 20}, 1, [&] { ++landed; });
    EXPECT_TRUE(alert->getMenu()->isEnabled());
    // The callback must not have run at 0.9 seconds and must have run once by 1.05.
    advance(0.9f);
    EXPECT_EQ(landed, 0);
    advance(0.15f);
    EXPECT_EQ(landed, 1);
}

}  // namespace
