/*
 * Draws the home screen in chosen states and judges the frames by their pixels: controls stand out
 * from the colour around them, and texts and icons keep clear of one another. A test first puts
 * stored state in place (lives, money, level, language, records), then opens the home, advances
 * time until the picture has settled, and takes a frame. To find what one node draws, the code
 * takes two frames at the same moment, with the node shown and hidden, and keeps the points that
 * differ. Positions are in design points while frames hold two pixels a point, so scans move in
 * steps of 0.5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/app/ActionAlert.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/MoneyManager.h"
#include "game/app/MoneyNode.h"
#include "game/home/CharacterNode.h"
#include "game/home/CharacterPhrase.h"
#include "game/home/RateAlert.h"
#include "game/home/RulesScene.h"
#include "game/progress/DailyBonusAlert.h"
#include "game/progress/DailyQuestAlert.h"
#include "game/progress/LivesManager.h"
#include "game/progress/LivesNode.h"
#include "game/words/LanguageManager.h"
#include "tests/game/home/HomeTest.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"

namespace {

// The home screen itself drawn by the real renderer at 640 x 960 pixels (two a point), with what it opens.
class HomeScenePicturesTest : public game_testing::LevelPicturesTest<home_testing::HomeSceneTest> {
  protected:
    // The step passes no time, so taking a picture leaves animations where the last advance put
    // them.
    engine::Image capture(const std::string& name) {
        step(0);
        return game_testing::keepFrame(*gl_, QM_SCREENSHOT_DEFAULT_DIR, name);
    }
    // Takes design points, not pixel indexes, so node positions can be passed in unchanged.
    static engine::Color4B pixel(const engine::Image& frame, engine::Vec2 point) {
        return game_testing::designPixel(frame, point.x, point.y);
    }
    // The frame as it is drawn now, kept nowhere.
    // Each control drawn at its place: its centre unlike the sky beside the left or right edge.
    void expectControlsDrawn(const engine::Image& frame, engine::Color4B sky) {
        // The caller passes the sky colour because it depends on the state: under a tip the whole
        // screen is dimmed, and a bright reference would make plain dimmed sky count as a button.
        for (MovableButton* button : {home_->getSettingsButton(), home_->getDailyQuestButton(),
                                      home_->getInventoryButton(), home_->getRulesButton()})
            EXPECT_GT(game_testing::pointsUnlike(frame, button->getPosition(), 20, sky), 40)
                << "a button at its place";
        EXPECT_GT(game_testing::pointsUnlike(frame, home_->getPlayButton()->getPosition(), 30, sky), 100)
            << "play";
    }
};

// Arrivals are not quieted here, since the tip that comes with a first arrival is the subject.
TEST_F(HomeScenePicturesTest, TheFirstVisitWithItsFirstTip) {
    openHome();
    advance(0.5f);
    const engine::Image frame = capture("home_first_visit.png");
    TipHolderNode* tip = shownTip();
    ASSERT_NE(tip, nullptr);
    const engine::Vec2 rules = home_->getRulesButton()->getPosition();
    // Sampled from the dimmed frame itself, away from the controls, so the later counts measure
    // drawn things and not the dimming.
    const engine::Color4B dimmedSky = pixel(frame, {160, 300});
    const engine::Rect balloon = tip->getTip()->getBoundingBox();
    EXPECT_GT(game_testing::pointsUnlike(frame, {balloon.midX(), balloon.midY()}, 40, dimmedSky), 100)
        << "the balloon";
    expectControlsDrawn(frame, dimmedSky);
    // The character stands on the ground, its head above the stones.
    CharacterNode* character = home_->getCharacter();
    // The offset moves the probe from the character's position onto its body.
    EXPECT_GT(
        game_testing::pointsUnlike(frame, character->getPosition() + engine::Vec2(75, 150), 40, dimmedSky),
        200);

    // The next tip points at the settings button: the clear round hole over the rules button is dimmed now.
    tip->closeTip();
    // Gives the next tip time to replace the closed one, so that the two frames differ in which
    // button has the clear hole.
    advance(0.5f);
    const engine::Image next = capture("home_first_visit_languages_tip.png");
    // Adds up the three colour channels, so the margin of 30 below means an average of 10 a
    // channel.
    const auto brightness = [](engine::Color4B c) { return c.r + c.g + c.b; };
    // Both sample points lie 25 points from their button's centre (20 across and 15 up), inside
    // the hole but off the middle of the button. Each point is compared with itself in the other
    // frame, so the different colours of the two places do not matter: the rules point must get
    // darker and the settings point lighter.
    const engine::Vec2 inRulesHole = rules + engine::Vec2(-20, 15);
    EXPECT_GT(brightness(pixel(frame, inRulesHole)), brightness(pixel(next, inRulesHole)) + 30);
    const engine::Vec2 inSettingsHole = home_->getSettingsButton()->getPosition() + engine::Vec2(20, 15);
    EXPECT_GT(brightness(pixel(next, inSettingsHole)), brightness(pixel(frame, inSettingsHole)) + 30);
}

TEST_F(HomeScenePicturesTest, NoLivesWithTheRefillCountdown) {
    quietArrivals();
    // Lives are spent before the home opens, so the screen arrives in the empty state. The loop
    // relies on loseLife() bringing canPlay() to false.
    while (LivesManager::getInstance()->canPlay())
        LivesManager::getInstance()->loseLife();
    openHome();
    advance(1.2f);
    const engine::Image frame = capture("home_no_lives.png");
    LivesNode* lives = home_->getLivesNode();
    EXPECT_EQ(lives->getCountLabel()->getString(), "0");
    EXPECT_TRUE(lives->getPlusButton()->isVisible());
    const std::string countdown = lives->getTimeLabel()->getString();
    EXPECT_FALSE(countdown.empty());
    // Only the form of the countdown is checked, not its digits, so the test does not depend on
    // how much time has passed.
    EXPECT_NE(countdown.find(':'), std::string::npos) << countdown;
    const engine::Color4B sky = pixel(frame, {160, 300});
    expectControlsDrawn(frame, sky);
    const engine::Vec2 panel = lives->getPosition() + engine::Vec2(lives->getContentSize().width / 2, 0);
    // The reference here is a colour sampled at another spot, not the sky used for the buttons.
    EXPECT_GT(game_testing::pointsUnlike(frame, panel, 16, pixel(frame, {200, 470})), 10)
        << "the countdown under the heart";
    // The plus button's position is relative to the lives node, so it is converted before it is
    // looked up in the frame.
    EXPECT_GT(game_testing::pointsUnlike(
                  frame, lives->convertToWorldSpace(lives->getPlusButton()->getPosition()), 12, sky),
              10)
        << "the plus button";
}

TEST_F(HomeScenePicturesTest, TheSettingsMenuWithoutThePrivacyEntryWhenItsAddressIsEmpty) {
    quietArrivals();
    // The count of four entries below holds only with this address empty. linkAddresses() gives
    // access to shared settings that a test can write to, as the prompts test does, so the
    // condition is checked here first.
    ASSERT_TRUE(HomeScene::linkAddresses().privacyPolicy.empty());
    openHome();
    tap(home_->getSettingsButton()->getPosition());
    advance(0.8f);
    const engine::Image frame = capture("home_settings.png");
    auto* menu = shownAlert<ActionAlert>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getMenuItems().size(), 4u) << "sound, music and the two languages";
    const engine::Rect box = menu->getBoundingBox();
    // A point 20 in from the left edge at mid height gives the menu's own background, against
    // which the entries must stand out.
    const engine::Color4B panel = pixel(frame, {box.minX() + 20, box.midY()});
    for (const auto& item : menu->getMenuItems())
        EXPECT_GT(game_testing::pointsUnlike(
                      frame, item->getParent()->convertToWorldSpace(item->getPosition()), 30, panel),
                  60)
            << "an entry at its place";
    EXPECT_TRUE(box.containsPoint({160, 240})) << "the menu stands in the middle";
}

TEST_F(HomeScenePicturesTest, TheSpeechBubbleStaysClearOfTheTitle) {
    quietArrivals();
    openHome();
    CharacterNode* character = home_->getCharacter();
    engine::Label* title = home_->getTitleLabel();
    for (Language language : {Language::en, Language::ru}) {
        const std::string code = languageCode(language);
        SCOPED_TRACE(code);
        // The language is set before localizedPhrase() is called, so the bubble gets its text in
        // the language of this round.
        LanguageManager::getInstance()->setLanguage(language, LanguagePart::app);
        // Ends whatever the character was doing, including the speech of the previous round,
        // before the new phrase starts.
        character->skipAllActions();
        character->say(localizedPhrase("HOME_CHARACTER_IDLE_SAY4"));
        advance(2.5f);
        ASSERT_TRUE(character->getSayNode()->isVisible());
        capture("home_speech_" + code + ".png");
        // The frames below are drawn at one moment, so only what is hidden changes between them.
        title->setVisible(false);
        // Three frames separate the two items: the bubble alone, neither, and the title alone.
        // Comparing each single one with the empty frame leaves just the pixels that item draws,
        // even over a detailed background. The bubble stays hidden afterwards, so the next round
        // also relies on say() showing it again.
        const engine::Image bubbleOnly = drawnFrame();
        character->getSayNode()->setVisible(false);
        const engine::Image neither = drawnFrame();
        title->setVisible(true);
        const engine::Image titleOnly = drawnFrame();
        const int gap =
            game_testing::verticalGap(game_testing::changedPixels(titleOnly, neither),
                                      game_testing::changedPixels(bubbleOnly, neither), neither.width);
        // The gap is in frame pixels, so 4 means 2 design points.
        EXPECT_GE(gap, 4) << "pixels between the title and the bubble below it";
    }
}

TEST_F(HomeScenePicturesTest, TheHomeScreensPromptsOverTheHome) {
    // Day 3 of the daily bonus on the arrival; the level brings the rate prompt on the next one.
    HomeScene::linkAddresses().storePackage = "org.example.game";
    UserDefaultsManager* values = UserDefaultsManager::getInstance();
    // Records the tips as already shown, so that none comes up over the prompts.
    values->setDataValue(UserDefaultsItem::homeTipJson,
                         engine::bytesFromString(R"({"homeTips":[1,2,3,4,5]})"));
    // Puts the last bonus exactly one day (86400 seconds) before the test's noon. With day 1
    // stored and one day gone by, today becomes 2; days count from zero, so that is the third day,
    // as the picture's name says.
    values->setIntValue(UserDefaultsItem::dailyBonusTime,
                        static_cast<int>(progress_testing::NOON_OF_DAY_200 - 86400));
    values->setIntValue(UserDefaultsItem::dailyBonusDay, 1);
    // The steady timestamp is moved back by the same day, so both records tell of equal time
    // passed. It is negative here: 1000 - 86400 = -85400.
    values->setIntValue(UserDefaultsItem::dailyBonusSteadyTimestamp, 1000 - 86400);
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, 20);
    for (int i = 0; i < 10; ++i)
        DailyQuestManager::getInstance()->updateQuest(DailyQuestType::levelComplete);
    // Opened only after all the records are written, because the arrival decides from them which
    // prompt to show.
    openHome();
    auto* bonus = shownAlert<DailyBonusAlert>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->getToday(), 2);
    advance(0.3f);
    const engine::Image bonusFrame = capture("home_daily_bonus_day3.png");
    EXPECT_EQ(home_->getRubyNode()->getPosition(), home_->getRubyNode()->hiddenPosition)
        << "the home's panels make way for the alert's";
    EXPECT_EQ(home_->getCoinsNode()->getPosition(), home_->getCoinsNode()->hiddenPosition);
    ASSERT_NE(bonus->getMoneyNode(), nullptr);
    bonus->closeAlert();
    // Lets the closed alert leave and the home settle before the second arrival.
    advance(3.5f);

    arriveAgain();
    auto* rate = shownAlert<RateAlert>();
    ASSERT_NE(rate, nullptr);
    capture("home_rate_prompt.png");
    rate->noPressed();
    rate->noPressed();
    advance(1);

    tap(home_->getDailyQuestButton()->getPosition());
    advance(0.8f);
    ASSERT_NE(shownAlert<DailyQuestAlert>(), nullptr);
    capture("home_daily_quests.png");
    // Closed and given time to go before the next tap, which is meant for the home's own button.
    shownAlert<DailyQuestAlert>()->closeAlert();
    advance(1);

    tap(home_->getRulesButton()->getPosition());
    advance(2.5f);
    // The tap leads to another scene, so from here the test works on the running scene and no
    // longer on the home. The cast gives null if any other scene is running, and the assert then
    // stops the test.
    auto* rules = dynamic_cast<RulesScene*>(director().getRunningScene());
    ASSERT_NE(rules, nullptr);
    rules->rulePressed(rules->getMenu()->getChildren()[0]);
    advance(0.6f);
    capture("home_rules_main_rule.png");
}

// The play button's level number, at levels from the first to the highest, in each interface language.
class HomePlayButtonPicturesTest : public game_testing::LanguagePicturesTest<home_testing::HomeSceneTest> {};

// The leftmost and rightmost points of the rows from bottom to top, within left and right, where the frame
// differs from its own colour at the middle column of that row: the play mark and the rim around the plain
// middle of the button's picture, whose shade changes from row to row only.
struct Span {
    // Starts inside out, so the first point found sets both ends; left greater than right means
    // nothing was found.
    float left = 1e9f, right = -1e9f;
};
Span unlikeTheMiddle(const engine::Image& frame, float left, float right, float middle, float bottom,
                     float top) {
    Span span;
    // Half a point is one pixel, so no column or row is skipped, and 0.5 adds up exactly in a
    // float.
    for (float y = bottom; y <= top; y += 0.5f) {
        const engine::Color4B plain = game_testing::designPixel(frame, middle, y);
        for (float x = left; x <= right; x += 0.5f) {
            if (game_testing::colourDifference(game_testing::designPixel(frame, x, y), plain) > 90) {
                span.left = std::min(span.left, x);
                span.right = std::max(span.right, x);
            }
        }
    }
    return span;
}

TEST_P(HomePlayButtonPicturesTest, TheLevelStandsCentredBetweenThePlayMarkAndTheRim) {
    quietArrivals();
    openHome();
    BaseButton* play = home_->getPlayButton();
    engine::Label* title = play->getTitleLabel();
    // Taken once for all levels, since only the number on the button changes in the loop.
    const engine::Rect button = game_testing::worldBox(play);
    for (int level : {1, 600, 1000, 5000, 12345, 88888, 99999}) {
        SCOPED_TRACE(level);
        UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, level);
        home_->refreshGameData();
        // Makes sure the label has taken the new level before its place is measured.
        ASSERT_EQ(title->getString(), std::to_string(level));
        step(0);
        const engine::Image frame = game_testing::keepFrame(
            *gl_, QM_SCREENSHOT_DEFAULT_DIR,
            "home_play_" + std::to_string(level) + "_" + languageCode(GetParam()) + ".png");
        // The frame without the number serves twice: compared with the full frame it gives the
        // number's drawn bounds, and on its own it shows the play mark and rim with no digits to
        // mistake for them.
        title->setVisible(false);
        const engine::Image bare = drawnFrame();
        title->setVisible(true);
        // Measures the pixels really drawn, not the label's box, whose empty margins would shift
        // the centre.
        const engine::Rect number = game_testing::changedRect(frame, bare);
        ASSERT_GT(number.size.width, 0);
        EXPECT_TRUE(button.containsPoint(number.origin) &&
                    button.containsPoint({number.maxX(), number.maxY()}))
            << "the number stays on the button";

        // On the rows of the number, the play mark left of the button's middle and the rim right of it.
        const float middle = button.midX() + 10;
        // The search starts 5 points inside the left edge, so the rim on that side is not taken
        // for the play mark. The middle column, 10 points right of the button's centre, ends this
        // search and starts the one for the rim.
        const Span mark =
            unlikeTheMiddle(bare, button.minX() + 5, middle, middle, number.minY(), number.maxY());
        const Span rim = unlikeTheMiddle(bare, middle, button.maxX(), middle, number.minY(), number.maxY());
        // mark.right is where the last differing pixel begins, and a pixel is half a point wide,
        // so its far edge is 0.5 further on. With the mark's last pixel at 100 and the number
        // starting at 104, the gap is 3.5. The rim's left end already is an edge and needs no such
        // step.
        const float markGap = number.minX() - (mark.right + 0.5f);
        const float rimGap = rim.left - (number.maxX());
        EXPECT_GE(markGap, 2) << "clear of the play mark";
        EXPECT_GE(rimGap, 2) << "inside the rim";
        // Gaps of 5 and 6.5 pass; 5 and 8 fail, being 3 apart.
        EXPECT_NEAR(markGap, rimGap, 2) << "centred in the room right of the mark";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HomePlayButtonPicturesTest, ::testing::Values(Language::en, Language::ru),
                         game_testing::languageCaseName);

// Whether a point shows any visible change between two frames.
bool differs(const engine::Image& a, const engine::Image& b, engine::Vec2 point) {
    // Far lower than the 90 used for the play mark, so that the soft edges of letters and icons
    // count too.
    return game_testing::colourDifference(game_testing::designPixel(a, point.x, point.y),
                                          game_testing::designPixel(b, point.x, point.y)) > 10;
}

// The points of the box, at every pixel, that a node draws: where the frame differs from one without it.
std::vector<engine::Vec2> drawnBy(const engine::Image& with, const engine::Image& without, engine::Rect box) {
    std::vector<engine::Vec2> points;
    for (float x = box.minX(); x < box.maxX(); x += 0.5f) {
        for (float y = box.minY(); y < box.maxY(); y += 0.5f) {
            if (differs(with, without, {x, y}))
                points.push_back({x, y});
        }
    }
    return points;
}

// The home's money and lives panels at their fullest and emptiest, in each interface language.
class HomePanelsPicturesTest : public HomeScenePicturesTest, public ::testing::WithParamInterface<Language> {
  protected:
    // The frame drawn with the node hidden.
    engine::Image frameWithout(engine::Node* node) {
        // Shows the node again whatever its state was before, so it is meant for nodes that are
        // visible when passed in.
        node->setVisible(false);
        engine::Image frame = drawnFrame();
        node->setVisible(true);
        return frame;
    }
};

TEST_P(HomePanelsPicturesTest, ASixDigitCountStandsClearOfItsIconAndThePlusClearOfNoLives) {
    LanguageManager::getInstance()->setLanguage(GetParam(), LanguagePart::app);
    quietArrivals();
    // The exact text asserted below also requires that the test starts with no coins.
    MoneyManager::getInstance()->add(MoneyType::coins, 123456);
    while (LivesManager::getInstance()->canPlay())
        LivesManager::getInstance()->loseLife();
    openHome();
    advance(1.2f);
    const engine::Image frame = capture(std::string("home_panels_") + languageCode(GetParam()) + ".png");

    MoneyNode* coins = home_->getCoinsNode();
    ASSERT_EQ(coins->getCountLabel()->getString(), "123456");
    const engine::Rect panel = coins->getBoundingBox();
    const std::vector<engine::Vec2> icon = drawnBy(frame, frameWithout(coins->getIconSprite()), panel);
    const std::vector<engine::Vec2> count = drawnBy(frame, frameWithout(coins->getCountLabel()), panel);
    // Stops before the searches for the outermost points, whose results are dereferenced and do
    // not exist for an empty list.
    ASSERT_FALSE(icon.empty());
    ASSERT_FALSE(count.empty());
    const auto byX = [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; };
    // Both ends are the left edges of pixels. An icon ending with the pixel at 50 and a count
    // starting at 54 give 4, of which 3.5 points are clear.
    const float iconRight = std::max_element(icon.begin(), icon.end(), byX)->x;
    const auto [countLeft, countRight] = std::minmax_element(count.begin(), count.end(), byX);
    EXPECT_GE(countLeft->x - iconRight, 4) << "clear panel between the coins and the count";
    EXPECT_LT(countRight->x, panel.maxX() - 4) << "the count stays inside the panel's rim";

    // No point of the "0" looks otherwise for the plus button.
    LivesNode* lives = home_->getLivesNode();
    ASSERT_TRUE(lives->getPlusButton()->isVisible());
    const engine::Rect zero = lives->getCountLabel()->getBoundingBox();
    // Only the origin is converted; the size is used as it is, which fits as long as the panel is
    // not scaled.
    const engine::Vec2 zeroOrigin = lives->convertToWorldSpace(zero.origin);
    const engine::Image noPlus = frameWithout(lives->getPlusButton());
    // frameWithout() has just shown the plus button again, so it is hidden by hand for the frame
    // that lacks both.
    lives->getPlusButton()->setVisible(false);
    const engine::Image neither = frameWithout(lives->getCountLabel());
    lives->getPlusButton()->setVisible(true);
    int covered = 0;
    // With the plus button gone from both frames, their difference is the digit alone. Each of its
    // points is then compared with and without the button, and a true result adds 1: a button
    // touching three points of the 0 would give 3.
    for (engine::Vec2 point : drawnBy(noPlus, neither, {zeroOrigin, zero.size}))
        covered += differs(frame, noPlus, point);
    EXPECT_EQ(covered, 0) << "points of the 0 under the plus";
}

INSTANTIATE_TEST_SUITE_P(Languages, HomePanelsPicturesTest, ::testing::Values(Language::en, Language::ru),
                         [](const auto& info) { return languageCode(info.param); });

}  // namespace
