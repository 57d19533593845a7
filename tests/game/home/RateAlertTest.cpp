/*
 * Walks the rating dialog through its steps and checks what the answers show, call and close. From
 * the first question, yes leads to the rating step and no to the feedback step; there yes runs
 * that step's callback and leaves the dialog open, while no closes it without a call. The fixture
 * shows the dialog modally on a test scene after a fresh English install, and gathers the outcome
 * in a list of callback names and a count of closings. Both keep growing from one showing to the
 * next, so a test that loops has to reset them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/NodeFactory.h"
#include "game/home/RateAlert.h"
#include "game/words/LanguageManager.h"
#include "tests/game/support/HomeSceneSetup.h"
#include "tests/game/ui/TestScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

class RateAlertTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        game_testing::freshEnglishInstall();
        scene_ = ui_testing::TestScene::create();
        director().runWithScene(scene_);
        step(0);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the running scene goes first, the base fixture
        // last.
        director().reset();
        game_testing::clearHomeScene();
        UiTest::TearDown();
    }

    // Shown as the home screen shows it, with both callbacks logging.
    RateAlert* show() {
        RateAlert* alert = RateAlert::create();
        // These lambdas and the closing one below hold the fixture's this, so the dialog must not
        // outlive the test.
        alert->rateCallback = [this](BaseAlert*) { called_.push_back("rate"); };
        alert->feedbackCallback = [this](BaseAlert*) { called_.push_back("feedback"); };
        scene_->showModally(alert, false, [this] { ++closes_; });
        advance(0.3f);
        return alert;
    }
    void press(BaseButton* button) {
        // A node's position is in its parent's space, hence the parent converts it to the world
        // point that tap takes.
        tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        advance(0.4f);
    }
    static bool showsCorner(RateAlert* alert) {
        // The picture is recognised by its texture, among direct children only; a null texture
        // gives false and does not match a sprite that has none.
        engine::Texture* corner =
            NodeFactory::getInstance()->textureForName(TextureName::alertRateCornerCharacter);
        for (engine::Node* child : alert->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && corner && sprite->getTexture() == corner)
                return true;
        }
        return false;
    }
    static std::string text(const char* key) { return LanguageManager::getString(key); }

    ui_testing::TestScene* scene_ = nullptr;
    std::vector<std::string> called_;
    int closes_ = 0;
};

TEST_F(RateAlertTest, TheFirstQuestionAndItsLayout) {
    RateAlert* alert = show();
    EXPECT_EQ(alert->getState(), RateAlertState::INIT);
    EXPECT_EQ(alert->getContentSize(), engine::Size(260, 105)) << "100 rounded up to whole strips";
    EXPECT_EQ(alert->getTextLabel()->getString(), text("RATE_ALERT_INIT_TEXT"));
    EXPECT_EQ(alert->getTextLabel()->getPosition(), engine::Vec2(130, 70));
    // 30.000002f is the next float above 30, the value the layout arithmetic is expected to end
    // on.
    EXPECT_EQ(alert->getYesButton()->getPosition(), engine::Vec2(191, 30.000002f));
    EXPECT_EQ(alert->getNoButton()->getPosition(), engine::Vec2(65, 30.000002f));
    EXPECT_EQ(alert->getYesButton()->getTitleLabel()->getString(), text("BUTTON_YES"));
    EXPECT_EQ(alert->getNoButton()->getTitleLabel()->getString(), text("BUTTON_NO"));
    EXPECT_FALSE(alert->getOkButton()->isVisible());
    EXPECT_FALSE(alert->getCancelButton()->isVisible());
}

TEST_F(RateAlertTest, AnswersLeadThroughTheSteps) {
    struct Case {
        const char* presses;  // y yes, n no
        RateAlertState state;
        std::vector<std::string> called;
        bool closed;
        bool corner;
    };
    // Traced for yyy: the first y moves INIT to RATE without a call, the second and third each log
    // "rate", and the dialog stays open.
    const std::vector<Case> cases{
        {"y", RateAlertState::RATE, {}, false, true},
        {"n", RateAlertState::FEEDBACK, {}, false, false},
        {"yn", RateAlertState::RATE, {}, true, true},
        {"ny", RateAlertState::FEEDBACK, {"feedback"}, false, false},
        {"nn", RateAlertState::FEEDBACK, {}, true, false},
        {"yyy", RateAlertState::RATE, {"rate", "rate"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        called_.clear();
        closes_ = 0;
        RateAlert* alert = show();
        for (const char* press = c.presses; *press != '\0'; ++press) {
            if (*press == 'y')
                alert->yesPressed();
            else
                alert->noPressed();
        }
        // State, calls and corner are read before the clock moves; the closing is counted only
        // after 0.4 seconds have passed.
        EXPECT_EQ(alert->getState(), c.state);
        EXPECT_EQ(called_, c.called);
        EXPECT_EQ(showsCorner(alert), c.corner);
        advance(0.4f);
        EXPECT_EQ(closes_, c.closed ? 1 : 0);
        if (!c.closed) {
            // A dialog left open would still lie over the scene when the next case shows its own.
            // The closing this adds to closes_ is zeroed at the top of the loop.
            alert->close();
            advance(0.4f);
        }
    }
}

TEST_F(RateAlertTest, TheTextsFollowTheStep) {
    RateAlert* alert = show();
    press(alert->getYesButton());
    EXPECT_EQ(alert->getTextLabel()->getString(), text("RATE_ALERT_RATE_TEXT"));
    EXPECT_EQ(alert->getYesButton()->getTitleLabel()->getString(), text("BUTTON_AGREE"));
    EXPECT_EQ(alert->getNoButton()->getTitleLabel()->getString(), text("BUTTON_NO_THANKS"));

    struct Row {
        int state;
        const char* text;
        const char* yes;
        const char* no;
    };
    // The value 7 names no step: the text falls back to the first question, but the buttons take
    // the titles of the later steps.
    const std::vector<Row> rows{
        {0, "RATE_ALERT_INIT_TEXT", "BUTTON_YES", "BUTTON_NO"},
        {1, "RATE_ALERT_RATE_TEXT", "BUTTON_AGREE", "BUTTON_NO_THANKS"},
        {2, "RATE_ALERT_FEEDBACK_TEXT", "BUTTON_AGREE", "BUTTON_NO_THANKS"},
        {7, "RATE_ALERT_INIT_TEXT", "BUTTON_AGREE", "BUTTON_NO_THANKS"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const auto state = static_cast<RateAlertState>(row.state);
        EXPECT_EQ(rateAlertStateText(state), text(row.text));
        EXPECT_EQ(rateAlertStateYesButtonTitle(state), text(row.yes));
        EXPECT_EQ(rateAlertStateNoButtonTitle(state), text(row.no));
    }
}

TEST_F(RateAlertTest, EmptyCallbacksDoNothingAndTheBotClosesIt) {
    RateAlert* alert = RateAlert::create();
    scene_->showModally(alert, false, [this] { ++closes_; });
    advance(0.3f);
    // The first yes only changes the step; the next two reach the rate callback, which is left
    // unset here and must be skipped.
    alert->yesPressed();
    alert->yesPressed();
    alert->yesPressed();
    advance(0.4f);
    EXPECT_EQ(closes_, 0);
    EXPECT_EQ(alert->getState(), RateAlertState::RATE);
    static_cast<WalkerAlertProtocol*>(alert)->closeAlert();
    advance(0.4f);
    EXPECT_EQ(closes_, 1);
}

}  // namespace
