/*
 * Draws the level screen offscreen in each interface language and checks where counters, labels
 * and alerts end up, keeping a picture of each scene on the way. A test enters level 4 through
 * playLevel, brings up one state and lets its animations run, then takes a frame. The drawn
 * rectangles of nodes in that frame are compared with each other or with the layout boxes of nodes
 * in world coordinates. The frame is taken last because the checks speak for that one picture, not
 * for what the screen does afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/app/ActionAlert.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/TextAlert.h"
#include "game/app/Widgets.h"
#include "game/progress/LivesNode.h"
#include "game/progress/RubyAdAlert.h"
#include "game/tasks/TaskInfoNode.h"
#include "game/tasks/words/TaskWordsInfoNode.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/support/RubyButtonPictures.h"

namespace {

// The level screen, its task bar, its alerts and menus in each interface
// language, drawn by the real renderer at 640 x 960 pixels and kept as
// level_<scene>_<code>.png in $QM_SCREENSHOT_DIR, or else in the build tree's
// screenshots folder.
class LevelScreenPicturesTest : public game_testing::LanguagePicturesTest<scene_testing::GameSceneTest> {
  protected:
    // The zero-length step brings the nodes up to date without moving any animation on. A scene
    // name may be used once only in this suite, as a second use gives the same file name for the
    // same language and replaces the first picture.
    engine::Image capture(const std::string& scene) {
        step(0);
        return game_testing::keepFrame(*gl_, QM_SCREENSHOT_DEFAULT_DIR,
                                       "level_" + scene + "_" + languageCode(GetParam()) + ".png");
    }
    // Level 4 with its task alert and its first tip closed.
    void playLevel() {
        enterLevel(4);
        // The task alert stands in front of the tip, so it is answered first, and half a second
        // passes before the tip is closed.
        pressOk();
        advance(0.5f);
        closeTip();
    }
    static engine::Vec2 centreOf(const engine::Rect& box) { return {box.midX(), box.midY()}; }
    // The not-enough-rubies message on top, drawn over what it came over, which
    // stays open under it.
    void expectTheMessageOver(BaseAlert* under) {
        TextAlert* message = notEnoughRubiesOnTop();
        // A fatal failure here leaves only this helper, not the test that called it, so callers
        // make it their last statement.
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(findAlert(scene_), under) << "still open under the message";
        const engine::Rect title = drawnRect(drawnFrame(), message->getTitleLabel());
        EXPECT_GT(title.size.width, 40) << "the message's title is drawn over the rest";
        // Only the middle of the title has to lie over the alert, so a long title may reach past
        // its sides.
        EXPECT_TRUE(game_testing::worldBox(under).containsPoint(centreOf(title)));
    }
};

TEST_P(LevelScreenPicturesTest, TheWordsLeftCounterKeepsOffTheScreensEdgeAndTheBoard) {
    playLevel();
    const engine::Image frame = capture("words_left");
    const engine::Rect counter = drawnRect(frame, scene_->getLimitCounter());
    const engine::Rect board = drawnRect(frame, scene_->getGameFieldNode());
    // Checked before the edges, since a counter that was not drawn could meet both limits with an
    // empty rectangle.
    ASSERT_GT(counter.size.width, 40) << "both digits drawn";
    EXPECT_LE(counter.maxX(), scene_->getContentSize().width - POS::BORDER_OFFSET);
    EXPECT_GE(counter.minX(), board.maxX() + POS::SHADOW_OFFSET) << "a gap from the board's frame";
}

// The first task's widget gets a new icon for each kind, then runs through the counts, which makes
// ten frames for each language.
TEST_P(LevelScreenPicturesTest, AWordLengthTasksLengthStaysClearOfItsCount) {
    playLevel();
    TaskInfoNode* widget = tasks_[0]->taskInfoNode;
    for (TaskType kind : {TaskType::WordsMinLength, TaskType::WordsExactLength}) {
        TaskWordsInfoNode* icon = TaskWordsInfoNode::create();
        icon->setupTaskType(kind);
        icon->updateLength(4);
        widget->setInfoNode(icon);
        // Which letter node carries the length depends on the kind, so its index is looked up for
        // each.
        engine::Label* length = icon->letterNodes[taskWordsLetterVariableItemIndexes(kind)]->numberLabel;
        // Counts of two and of three digits, as the count's label takes more room with more
        // digits.
        for (int count : {12, 48, 100, 888, 999}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + ": " + std::to_string(count) + " left");
            widget->setLeftCountQuiet(count);
            const engine::Image frame =
                kind == TaskType::WordsMinLength && count == 12 ? capture("task_bar") : drawnFrame();
            const engine::Rect shownLength = drawnRect(frame, length);
            const engine::Rect shownCount = drawnRect(frame, widget->countLabel);
            ASSERT_GT(shownLength.size.width, 0);
            ASSERT_GT(shownCount.size.width, 0);
            // A point of gap at least, beside or above.
            const bool apart = shownLength.maxX() + 1 <= shownCount.minX() ||
                               shownCount.maxX() + 1 <= shownLength.minX() ||
                               shownCount.maxY() + 1 <= shownLength.minY();
            // Length ending at x 30 and count starting at 31 just pass, while a start at 30.5
            // passes only if the length stands a point above the count. A count above the length
            // is not accepted.
            EXPECT_TRUE(apart) << "length at " << shownLength.minX() << ", " << shownLength.minY() << " to "
                               << shownLength.maxX() << ", " << shownLength.maxY() << "; count at "
                               << shownCount.minX() << ", " << shownCount.minY() << " to "
                               << shownCount.maxX() << ", " << shownCount.maxY();
        }
    }
}

TEST_P(LevelScreenPicturesTest, TheLoseLifeMenusHeartSitsOnItsTopLeftCorner) {
    playLevel();
    ActionAlert* loseLife = leaveAfterAWord();
    ASSERT_NE(loseLife, nullptr);
    advance(1.0f);
    LivesNode* heart = nullptr;
    // The heart is looked up by its type among the menu's direct children; one nested deeper would
    // not be found.
    for (engine::Node* child : loseLife->getChildren()) {
        if (auto* lives = dynamic_cast<LivesNode*>(child))
            heart = lives;
    }
    ASSERT_NE(heart, nullptr);
    const engine::Image frame = capture("lose_life");
    const engine::Rect drawn = drawnRect(frame, heart);
    const engine::Rect alert = game_testing::worldBox(loseLife);
    ASSERT_GT(drawn.size.width, 20);
    // World y grows upwards, so minX with maxY is the top left corner. The heart's middle may be
    // off by 15 each way.
    EXPECT_NEAR(drawn.midX(), alert.minX(), 15);
    EXPECT_NEAR(drawn.midY(), alert.maxY(), 15);
}

TEST_P(LevelScreenPicturesTest, ContinueReadsClearOfItsPrice) {
    playLevel();
    RubyAdAlert* offer = loseWithWord(2, "cat");
    ASSERT_NE(offer, nullptr);
    const engine::Image frame = capture("offer");
    BaseButton* button = offer->getRubyButton();
    // Title and price are measured as drawn in the same frame, while the button is taken from its
    // layout box.
    game_testing::expectRubyTitleOnItsButton(drawnRect(frame, button->getTitleLabel()),
                                             drawnRect(frame, offer->getPriceLabel()->getParent()),
                                             game_testing::worldBox(button), button->getTitleText());
}

TEST_P(LevelScreenPicturesTest, ContinueWithTooFewRubiesSaysSoOverTheOffer) {
    playLevel();
    RubyAdAlert* offer = loseWithWord(2, "cat");
    ASSERT_NE(offer, nullptr);
    // With enough rubies the tap would pay for continuing and no message would come up, so the
    // balance is made sure of first.
    ASSERT_LT(MoneyManager::getInstance()->getCount(MoneyType::ruby),
              GamePlayManager::getInstance()->increaseLimitPrice());
    tap(worldCentreOf(offer->getRubyButton()));
    advance(0.6f);
    capture("offer_not_enough_rubies");
    expectTheMessageOver(offer);
}

TEST_P(LevelScreenPicturesTest, AHintEntryWithTooFewRubiesSaysSoOverTheMenu) {
    playLevel();
    // The largest balance that is still too small: starting from 0 rubies, a price of 10 leaves 9.
    MoneyManager::getInstance()->add(MoneyType::ruby, hintTypePrice(HintType::word) - 1);
    scene_->showBuyHintsAlert();
    advance(0.5f);
    ActionAlert* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    tap(entryOf(menu, ActionType::wordHintForRuby));
    advance(0.6f);
    capture("hints_not_enough_rubies");
    expectTheMessageOver(menu);
}

// The six tests run once for each of the six languages. A further interface language is drawn only
// once it is listed here.
INSTANTIATE_TEST_SUITE_P(Languages, LevelScreenPicturesTest,
                         testing::Values(Language::ru, Language::en, Language::es, Language::pt, Language::fr,
                                         Language::de),
                         game_testing::languageCaseName);

}  // namespace
