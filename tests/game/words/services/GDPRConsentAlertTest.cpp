/*
 * Tests the consent dialog in a running scene: its layout, what each button does, and what is
 * stored and logged after an answer. startUpDialog() puts the stored settings into the unanswered
 * state and lets GDPRManager ask the scene for the dialog, and press() then taps a button at its
 * place on the screen. An answer is checked in three places: the callback's values in answers_,
 * the stored pair and the GDPR events.
 */
#include "game/words/services/GDPRConsentAlert.h"

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/UserDefaultsManager.h"
#include "game/words/services/GDPRManager.h"
#include "tests/game/ui/TestScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

using ui_testing::TestScene;

class GDPRConsentAlertTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A static shared by all scenes, so it is set before the scene is created and put back in
        // TearDown.
        BaseScene::safeArea = engine::Rect(0, 0, 320, 480);
        GDPRManager::resetInstance();
        // Records each launch and reports success, so nothing is really opened. The lambda holds
        // this fixture, which is why TearDown must take it out.
        engine::Device::instance().setLauncher([this](const std::vector<std::string>& arguments) {
            launched_.push_back(arguments);
            return true;
        });
        scene_ = TestScene::create();
        director().runWithScene(scene_);
        advance(0.2f);
    }
    void TearDown() override {
        engine::Device::instance().setLauncher(nullptr);
        GDPRManager::resetInstance();
        BaseScene::safeArea = engine::Rect();
        UiTest::TearDown();
    }

    // The dialog shown by the scene at start-up for an EU player not asked yet, the given time after it
    // began to slide in (0.2 s).
    GDPRConsentAlert* startUpDialog(float after = 0.6f) {
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::europeanUnion, 1);
        // Here 2 means not answered yet; an answer replaces it with 1 for yes or 0 for no.
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::gdprPersonalized, 2);
        GDPRManager::getInstance()->checkGDPR(
            [scene = engine::RefPtr<TestScene>(scene_)](std::function<void(bool)> onAnswer) {
                scene->showGDPRConcentAlert(std::move(onAnswer));
            },
            [this](bool personalized) { answers_.push_back(personalized); });
        advance(after);
        return shownAlert();
    }
    // Looks exactly two levels down, among the children of the scene's layers, and gives null when
    // no dialog is there, which is how the tests see that it has closed.
    GDPRConsentAlert* shownAlert() const {
        GDPRConsentAlert* found = nullptr;
        for (engine::Node* layer : scene_->getChildren()) {
            for (engine::Node* child : layer->getChildren()) {
                if (auto* alert = dynamic_cast<GDPRConsentAlert*>(child))
                    found = alert;
            }
        }
        return found;
    }
    // A button's position is relative to its parent, so it is converted to world space for the
    // tap. The half second afterwards lets a closing dialog go.
    void press(BaseButton* button) {
        tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        advance(0.5f);
    }
    // The -1 defaults make a value that was never stored visible in the comparison.
    static std::pair<int, int> stored() {
        auto* defaults = UserDefaultsManager::getInstance();
        return {defaults->getIntValue(UserDefaultsItem::europeanUnion, -1),
                defaults->getIntValue(UserDefaultsItem::gdprPersonalized, -1)};
    }
    static std::vector<std::string> consentEvents() {
        std::vector<std::string> lines;
        for (const auto& event : events()) {
            if (event.category == "GDPR")
                lines.push_back(event.action + " " + event.label);
        }
        return lines;
    }

    TestScene* scene_ = nullptr;
    std::vector<bool> answers_;
    std::vector<std::vector<std::string>> launched_;
};

TEST_F(GDPRConsentAlertTest, LayoutOfTheQuestion) {
    GDPRConsentAlert* alert = GDPRConsentAlert::create();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getContentSize(), engine::Size(260, 300));
    EXPECT_EQ(alert->getTitleLabel()->getString(), "Personalize Your ad experience");
    engine::Label* body = alert->getBodyLabel();
    EXPECT_EQ(body->getString().rfind("We care about your privacy and data security.", 0), 0u);
    EXPECT_EQ(body->getFontSize(), 14);
    EXPECT_EQ(body->getDimensions().width, 250);
    EXPECT_EQ(body->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_EQ(body->getVerticalAlignment(), engine::TextVAlignment::Top);
    EXPECT_EQ(body->getAnchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_EQ(body->getPosition(), engine::Vec2(128, 300 - BaseAlert::titleHeight() - 5));
    EXPECT_TRUE(body->getEffects().shadow);

    // The buttons share one x and stand 39 apart, from 112 down to 73 and 34.
    const std::vector<std::pair<BaseButton*, float>> buttons = {
        {alert->getLearnMoreButton(), 112}, {alert->getYesButton(), 73}, {alert->getNoButton(), 34}};
    const std::vector<std::string> titles = {"Learn More", "Yes, continue to use relevant ads",
                                             "No, see ads that are less relevant"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_NE(buttons[i].first, nullptr);
        EXPECT_EQ(buttons[i].first->getPosition(), engine::Vec2(128, buttons[i].second)) << titles[i];
        EXPECT_EQ(buttons[i].first->getTitleText(), titles[i]);
    }
}

TEST_F(GDPRConsentAlertTest, LearnMoreKeepsTheDialogThenNoDeclines) {
    GDPRConsentAlert* alert = startUpDialog();
    ASSERT_NE(alert, nullptr);
    press(alert->getLearnMoreButton());
    // The second press shows that the button still works after the first.
    press(alert->getLearnMoreButton());
    // The build has no policy address, so nothing is opened; the dialog stays.
    EXPECT_EQ(launched_.size(), USER_DATA::PRIVACY_POLICY_URL.empty() ? 0u : 2u);
    EXPECT_EQ(shownAlert(), alert);
    EXPECT_TRUE(answers_.empty());

    press(alert->getNoButton());
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_EQ(answers_, std::vector<bool>{false});
    // Only the consent changes, from 2 to 0; the EU flag keeps its 1.
    EXPECT_EQ(stored(), std::make_pair(1, 0));
    EXPECT_EQ(consentEvents(), std::vector<std::string>{"personalDataConsent 0"});
}

TEST_F(GDPRConsentAlertTest, YesAgreesOnceAndTouchesOutsideDoNotClose) {
    GDPRConsentAlert* alert = startUpDialog();
    ASSERT_NE(alert, nullptr);
    tap({3, 3});
    advance(0.5f);
    EXPECT_EQ(shownAlert(), alert);
    BaseButton* yes = alert->getYesButton();
    BaseButton* no = alert->getNoButton();
    // Worked out before Yes is pressed, because the dialog closes and its buttons should not be
    // used after that. The later tap on this spot must not add a second answer.
    const engine::Vec2 noPoint = no->getParent()->convertToWorldSpace(no->getPosition());
    press(yes);
    tap(noPoint);
    advance(0.5f);
    EXPECT_EQ(answers_, std::vector<bool>{true});
    EXPECT_EQ(stored(), std::make_pair(1, 1));
    EXPECT_EQ(consentEvents(), std::vector<std::string>{"personalDataConsent 1"});
}

TEST_F(GDPRConsentAlertTest, APressWhileTheDialogSlidesInAnswersAndClosesIt) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        // Each round needs a new manager and an empty answer list, so that the question is asked
        // again and only this round's answer is compared.
        GDPRManager::resetInstance();
        answers_.clear();
        // 0.05 s is a quarter of the 0.2 s slide, so the button is pressed while the dialog is
        // still moving.
        GDPRConsentAlert* alert = startUpDialog(0.05f);
        ASSERT_NE(alert, nullptr);
        ASSERT_TRUE(alert->getInProgress()) << "still sliding in";
        press(yes ? alert->getYesButton() : alert->getNoButton());
        EXPECT_EQ(shownAlert(), nullptr);
        EXPECT_EQ(answers_, std::vector<bool>{yes});
        EXPECT_EQ(stored(), std::make_pair(1, yes ? 1 : 0));
    }
}

}  // namespace
