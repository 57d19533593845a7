/*
 * Drives alerts and tips through a running test scene with simulated taps and stepped time, and
 * checks their layout, their animation and the callbacks they run. An alert sits in a modal layer
 * that disables the scene until it closes, whereas a tip sits in a holder found by its tag and
 * leaves the scene enabled. Taps count differently while something moves in or out, so the length
 * of each wait before a tap is part of the test. The tip tests build on the alert fixture and
 * share its scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/ModalNode.h"
#include "game/app/NodeTag.h"
#include "game/app/TextAlert.h"
#include "game/app/TipNodes.h"
#include "tests/game/ui/TestScene.h"
#include "tests/game/ui/TopModalLayer.h"
#include "tests/game/ui/UiTest.h"

namespace {

using ui_testing::SizedAlert;
using ui_testing::TestScene;

class AlertsTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The safe area is static and outlives the scene, so it is set before the scene is built
        // and put back to an empty rectangle in TearDown.
        BaseScene::safeArea = engine::Rect(0, 0, 320, 480);
        scene = TestScene::create();
        director().runWithScene(scene);
        advance(0.2f);
        // Reading the sounds also empties the list, so this drops whatever the start of the scene
        // played and each test begins with none.
        playedSounds();
    }
    void TearDown() override {
        BaseScene::safeArea = engine::Rect();
        UiTest::TearDown();
    }

    // Gives null when no modal layer is up, which the tests use to see that an alert has gone.
    ModalNode* topLayer() const { return ui_testing::topModalLayer(scene); }

    TestScene* scene = nullptr;
};

TEST_F(AlertsTest, HeightsRoundUpAndAResizeReplacesTheBackground) {
    // Heights go up to the next multiple of 15 with one strip for each 15 points: 100 becomes 105
    // with 7 strips, and 45 stays with 3. At 15 there are still 2, as the top and the bottom strip
    // are both present.
    const std::vector<std::tuple<float, float, size_t>> cases = {{100, 105, 7}, {45, 45, 3}, {15, 15, 2}};
    for (const auto& [height, rounded, strips] : cases) {
        SizedAlert* alert = SizedAlert::create({260, height});
        EXPECT_EQ(alert->getContentSize(), engine::Size(260, rounded)) << height;
        EXPECT_EQ(alert->getStrips().size(), strips) << height;
        EXPECT_EQ(alert->getColorLayer()->getContentSize(), engine::Size(260 - 8, rounded - 14));
        EXPECT_EQ(alert->getColorLayer()->getPosition(), engine::Vec2(2, 8));
        // The clip leaves half a strip, 7.5 points, free at the bottom and at the top: for 105 it
        // runs from 7.5 to 97.5.
        const engine::Rect clip = alert->getPatternClip()->getClippingRegion();
        EXPECT_EQ(clip, engine::Rect(0, 7.5f, 255, rounded - 15));
    }
    SizedAlert* alert = SizedAlert::create({260, 100});
    EXPECT_EQ(alert->getPatternClip()->getChildrenCount(), 6u * 3u);
    const size_t children = alert->getChildrenCount();
    // Setting the same size again must not pile a second background on the first, so the child
    // count stays.
    alert->setContentSize({260, 100});
    EXPECT_EQ(alert->getChildrenCount(), children);
    alert->setContentSize({260, 200});
    EXPECT_EQ(alert->getChildrenCount(), children + 7);  // 14 strips instead of 7
    // The two end strips lead the list, top first and bottom second. At 210 high they stand at
    // 202.5 and 7.5.
    EXPECT_EQ(alert->getStrips().front()->getPositionY(), 210 - 7.5f);
    EXPECT_EQ(alert->getStrips()[1]->getPositionY(), 7.5f);

    // The frame's pieces by the size.
    EXPECT_EQ(alert->getTitleLabel()->getPosition(), engine::Vec2(128, 210 - 27));
    EXPECT_EQ(alert->getOkButton()->getPosition(), engine::Vec2(128, 4));
    EXPECT_EQ(alert->getCancelButton()->getPosition(), engine::Vec2(256, 206));
    EXPECT_FALSE(alert->getOkButton()->isVisible());
}

TEST_F(AlertsTest, ACornerStandsOnItsCornerWhetherItCameBeforeOrAfterTheLayout) {
    for (const bool cornerFirst : {true, false}) {
        SCOPED_TRACE(cornerFirst ? "corner, then size" : "size, then corner");
        // Built without a size, so that the corner can be set before the first layout as well as
        // after it.
        auto* alert = engine::createInitialized<SizedAlert>();
        auto* corner = engine::Node::create();
        if (cornerFirst)
            alert->setCornerNode(corner, AlertCornerType::topLeft);
        alert->setContentSize({260, 100});
        if (!cornerFirst)
            alert->setCornerNode(corner, AlertCornerType::topLeft);
        // The corner follows the rounded height, 105, and not the 100 that was asked for.
        EXPECT_EQ(corner->getPosition(), engine::Vec2(0, 105));
        EXPECT_EQ(corner->getParent(), alert);
    }
}

TEST_F(AlertsTest, OkAndCancelFireOnceBetweenThem) {
    SizedAlert* alert = SizedAlert::create({260, 100});
    int ok = 0;
    int cancel = 0;
    alert->okCallback = [&](BaseAlert*) { ++ok; };
    alert->cancelCallback = [&](BaseAlert*) { ++cancel; };
    // The first press uses up the alert's one answer, so the second OK and the later cancel both
    // find it spent.
    alert->okPressed();
    alert->okPressed();
    alert->cancelPressed();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    // An alert that is not hosted ignores close().
    alert->close();
}

TEST_F(AlertsTest, AlertSlidesInAndOutOnItsLayer) {
    TextAlert* alert = TextAlert::create();
    alert->setTitleAndText("Title", "A short text");
    const float height = alert->getContentSize().height;
    EXPECT_EQ(std::fmod(height, 15.0f), 0);
    // The frame adds 77 points to the text before rounding: a label 17 high gives 94, which goes
    // up to 105.
    EXPECT_EQ(height, std::ceil((alert->getTextLabel()->getContentSize().height + 77) / 15) * 15);
    int closed = 0;
    scene->showModally(alert, true, [&] { ++closed; });
    EXPECT_FALSE(scene->isEnabled());
    EXPECT_TRUE(scene->isModalShown());
    ModalNode* layer = topLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTag(), -11000);
    EXPECT_EQ(layer->getLocalZOrder(), 20000);
    EXPECT_EQ(layer->getBackgroundLayer()->getColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(layer->getBackgroundLayer()->getOpacity(), 200);
    // The alert starts wholly above the 480-point screen with its lower edge 20 points clear of
    // it: at a height of 105 the centre is at 552.5 and the edge at 500.
    EXPECT_FLOAT_EQ(alert->getPositionY(), 480 + height / 2 + 20);
    EXPECT_TRUE(alert->getInProgress());
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"alert_move.ogg"});

    // A tap outside while it moves in is ignored.
    step(0.1f);
    tap({5, 5});
    EXPECT_EQ(topLayer(), layer);
    // Together with the step before the tap this makes 0.2 seconds, enough for the slide to end.
    step(0.1f);
    EXPECT_FALSE(alert->getInProgress());
    // The 2 points right of the screen's centre match the frame's own middle line, which lies 2
    // points left of half its width: 128 in a frame of 260.
    EXPECT_EQ(alert->getPosition(), engine::Vec2(162, 240));
    EXPECT_TRUE(alert->getOkButton()->isVisible());
    advance(0.5f);
    EXPECT_NEAR(alert->getOkButton()->getScale(), 1, 1e-4);

    // A tap on the alert does not close it; one outside does, once.
    tap({162, 240});
    EXPECT_FALSE(alert->getInProgress());
    // The first tap starts the closing move and the second lands during it, so one sound and one
    // callback are expected for the pair.
    tap({5, 5});
    tap({5, 5});
    EXPECT_TRUE(alert->getInProgress());
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"alert_move.ogg"});
    advance(0.25f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(topLayer(), nullptr);
    EXPECT_TRUE(scene->isEnabled());
    EXPECT_EQ(scene->openModalCount(), 0u);
}

TEST_F(AlertsTest, AnAlertClosedByATapOutsideTakesNoPressWhileItLeaves) {
    TextAlert* alert = TextAlert::create();
    alert->setTitleAndText("Title", "A short text");
    alert->showOkButton(false);
    int answered = 0;
    alert->okCallback = [&](BaseAlert* shown) {
        ++answered;
        shown->close();
    };
    scene->showModally(alert, true, nullptr);
    advance(0.8f);
    BaseButton* ok = alert->getOkButton();
    ASSERT_TRUE(ok->isVisible());
    tap({5, 5});
    // One frame lets the alert start to leave, with its button still in the scene to be tapped.
    step(1.0f / 60);
    const engine::Size size = ok->getContentSize();
    // The button is moving, so its centre is converted to world coordinates at this moment; a
    // fixed point could miss it and let the test pass for the wrong reason.
    tap(ok->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_EQ(answered, 0);
}

TEST_F(AlertsTest, LayerWithoutCloseOnTouchKeepsTheAlertAndSwallowsTouches) {
    scene->listenForTouches();
    // This tap shows that the scene does receive touches when nothing covers it. Without it, a
    // count that stays at 1 below would not prove that the layer swallowed the second tap.
    tap({5, 5});
    ASSERT_EQ(scene->touchesReceived, 1);
    TextAlert* alert = TextAlert::create();
    alert->setTitleAndText("Title", "Text");
    int closed = 0;
    scene->showModally(alert, false, [&] { ++closed; });
    advance(0.3f);
    tap({5, 5});
    advance(0.3f);
    EXPECT_EQ(scene->touchesReceived, 1);
    EXPECT_NE(topLayer(), nullptr);
    EXPECT_EQ(closed, 0);

    // OK (no callback of its own) closes it.
    alert->okPressed();
    alert->okPressed();
    advance(0.3f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(topLayer(), nullptr);
}

TEST_F(AlertsTest, StackedAlertsEachHaveTheirLayerRequestAndCallback) {
    std::vector<std::string> closed;
    SizedAlert* lower = SizedAlert::create({260, 100});
    scene->showModally(lower, false, [&] { closed.push_back("lower"); });
    advance(0.3f);
    SizedAlert* upper = SizedAlert::create({260, 60});
    scene->showModally(upper, false, [&] { closed.push_back("upper"); });
    advance(0.3f);
    // Each open alert adds its own disable request. Closing the upper one takes the count from 2
    // to 1, so the scene stays disabled until the lower one closes too.
    EXPECT_EQ(scene->getDisableCount(), 2);
    EXPECT_EQ(scene->openModalCount(), 2u);
    upper->closeAlert();
    advance(0.3f);
    EXPECT_EQ(closed, std::vector<std::string>{"upper"});
    EXPECT_FALSE(scene->isEnabled());
    lower->closeAlert();
    advance(0.3f);
    EXPECT_EQ(closed, (std::vector<std::string>{"upper", "lower"}));
    EXPECT_TRUE(scene->isEnabled());
}

TEST_F(AlertsTest, ConfirmRunsOnlyAfterOk) {
    int confirmed = 0;
    scene->showConfirmAlert("Sure?", true, [&] { ++confirmed; });
    advance(0.3f);
    ModalNode* layer = topLayer();
    ASSERT_NE(layer, nullptr);
    BaseAlert* alert = layer->getContentNode();
    EXPECT_TRUE(alert->getCancelButton()->isVisible());
    alert->okPressed();
    // The press just starts the closing move; the confirmation waits until the alert has gone, so
    // its code can open another alert on a free scene.
    EXPECT_EQ(confirmed, 0);
    advance(0.3f);
    EXPECT_EQ(confirmed, 1);

    scene->showConfirmAlert("Again?", false, [&] { ++confirmed; });
    advance(0.3f);
    topLayer()->getContentNode()->cancelPressed();
    advance(0.3f);
    // The count is still the 1 from the first alert: cancelling closes the second one without
    // running its callback.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(topLayer(), nullptr);
}

TEST_F(AlertsTest, ConsentAnswerArrivesAfterTheAlertCloses) {
    // A list tells "no answer yet" apart from the answer false, and would also show an answer that
    // came twice.
    std::vector<bool> answers;
    scene->showGDPRConcentAlert([&](bool answer) { answers.push_back(answer); });
    advance(0.3f);
    topLayer()->getContentNode()->cancelPressed();
    EXPECT_TRUE(answers.empty());
    advance(0.3f);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

class TipsTest : public AlertsTest {
  protected:
    // Gives null when no tip is up. The holder is looked up afresh each time because a closed one
    // leaves the scene.
    TipHolderNode* holder() const {
        return dynamic_cast<TipHolderNode*>(scene->getChildByTag(nodeTagValue(NodeTag::tipHolder)));
    }
    TextTipNode* textTip(TipType type, const std::string& text = "Tip") {
        TextTipNode* tip = TextTipNode::create();
        tip->setText(text);
        // The kind must be set before the tip is shown, since the holder's dimming, touch handling
        // and sound depend on it.
        tip->tipType = type;
        return tip;
    }
};

TEST_F(TipsTest, BalloonsRoundUpAndReplaceTheirStrips) {
    TextTipNode* tip = TextTipNode::create();
    tip->setContentSize({154, 57});
    EXPECT_EQ(tip->getContentSize(), engine::Size(154, 60));
    EXPECT_EQ(tip->getStrips().size(), 4u);
    tip->setContentSize({154, 57});
    EXPECT_EQ(tip->getStrips().size(), 4u);
    EXPECT_EQ(tip->getChildrenCount(), 4u + 1u);  // strips and the label

    tip->setText("A tip with some words");
    const float labelHeight = tip->getTextLabel()->getContentSize().height;
    EXPECT_EQ(tip->getContentSize().width, 154);
    // The balloon adds 17 points to the label before rounding up to 15: a label 30 high gives 47
    // and so 60.
    EXPECT_EQ(tip->getContentSize().height, std::ceil((labelHeight + 17) / 15) * 15);
    // The label's height is placed from the unrounded sum, so a label 30 high stands at 47 / 2 + 6
    // = 29.5 whatever the rounding added.
    EXPECT_EQ(tip->getTextLabel()->getPosition(), engine::Vec2(75, (labelHeight + 17) / 2 + 6));
}

TEST_F(TipsTest, TipsAreClampedIntoTheSafeArea) {
    BaseScene::safeArea = engine::Rect(10, 20, 300, 440);
    TextTipNode* tip = textTip(TipType::gamePlay);
    const engine::Size size = tip->getContentSize();
    scene->showTipNode(tip, {0, 1000}, {}, nullptr);
    // The safe area spans x 10 to 310 and y 20 to 460, and the requested point lies outside on
    // both axes. The balloon keeps 5 points from the left edge and 2 from the top: one of 154 by
    // 30 would stand at (92, 443).
    EXPECT_EQ(tip->getPosition(), engine::Vec2(10 + size.width / 2 + 5, 460 - size.height / 2 - 2));
    // Above the 20000 of a modal layer, so a tip draws over an open alert.
    EXPECT_EQ(holder()->getLocalZOrder(), 20010);
    EXPECT_TRUE(scene->isEnabled());  // tips do not disable the scene
}

TEST_F(TipsTest, KindsDecideSwallowingDimmingAndSound) {
    scene->listenForTouches();
    struct Case {
        TipType type;
        int touchesThrough;
        uint8_t dimming;
        std::string sound;
    };
    const std::vector<Case> cases = {{TipType::plain, 1, 0, "tip_appeared_hint.ogg"},
                                     {TipType::error, 0, 100, "error.ogg"},
                                     {TipType::gamePlay, 0, 100, "tip_appeared_hint.ogg"}};
    for (const Case& c : cases) {
        // The scene is shared by the three cases, so the count starts again for each.
        scene->touchesReceived = 0;
        int closed = 0;
        scene->showTipNode(textTip(c.type), {160, 240}, {}, [&] { ++closed; });
        TipHolderNode* shown = holder();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getBackgroundLayer()->getOpacity(), c.dimming);
        EXPECT_EQ(shown->getCircle(), nullptr);
        const auto sounds = playedSounds();
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0], c.sound);
        // A touch while the tip appears is ignored (but still swallowed or passed on).
        step(0.1f);
        tap({5, 5});
        EXPECT_EQ(holder(), shown);
        advance(0.2f);
        tap({5, 5});
        // Two taps were made, one ignored and one that closed the tip. A plain tip lets both
        // through to the scene, the other kinds neither.
        EXPECT_EQ(scene->touchesReceived, 2 * c.touchesThrough);
        advance(0.25f);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(holder(), nullptr);
    }
}

TEST_F(TipsTest, TheHoleStartsOverTheWholeScreenAndShrinksOntoTheTarget) {
    BaseScene::safeArea = engine::Rect(0, 20, 320, 440);
    scene->showTipNode(textTip(TipType::gamePlay), {160, 240}, {100, 100}, nullptr);
    TipHolderNode* shown = holder();
    ASSERT_NE(shown->getCircle(), nullptr);
    EXPECT_EQ(shown->getCircle()->getPosition(), engine::Vec2(100, 100));
    // The starting scale is the diagonal of 320 by 460 over 34, about 560.4 / 34 = 16.5, where 460
    // is the top edge of the safe area, 20 + 440.
    EXPECT_NEAR(shown->getCircle()->getScale(), std::hypot(320.0f, 460.0f) / 34, 1e-4);
    EXPECT_EQ(shown->getHoleClip()->getLocalZOrder(), -200);
    // Inverted clipping draws the dimming outside the circle and leaves the scene bare inside it.
    EXPECT_TRUE(shown->getHoleClip()->isInverted());
    // The dimming moved into the hole's clipping node.
    EXPECT_EQ(shown->getBackgroundLayer(), nullptr);
    ASSERT_EQ(shown->getHoleClip()->getChildrenCount(), 1u);
    EXPECT_EQ(shown->getHoleClip()->getChildren()[0]->getOpacity(), 100);
    advance(0.2f);
    EXPECT_NEAR(shown->getCircle()->getScale(), 1, 1e-4);
}

TEST_F(TipsTest, ASecondCloseRunsTheCallbackOnce) {
    int closed = 0;
    TextTipNode* tip = textTip(TipType::plain);
    tip->closeOnAnyTouch = true;
    scene->showTipNode(tip, {160, 240}, {}, [&] { ++closed; });
    step(0.05f);
    tap({5, 5});  // closes even while appearing
    step(0.1f);
    // The tip is already leaving, but its holder must still be in the scene for this call, so the
    // step before it has to stay shorter than the closing move.
    holder()->closeTip();
    advance(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(holder(), nullptr);
}

TEST_F(TipsTest, GamePlayTipsChainOneAfterAnother) {
    scene->showNextGamePlayTip({});
    EXPECT_EQ(holder(), nullptr);
    // Drops what the empty call recorded, so the counts checked below belong to the chain of three
    // alone.
    scene->tipChainCalls.clear();
    scene->showNextGamePlayTip({{"middle", {}}, {"high", {100, 400}}, {"on the line", {100, 240}}});
    std::vector<engine::Vec2> positions;
    for (int i = 0; i < 3; ++i) {
        TipHolderNode* shown = holder();
        ASSERT_NE(shown, nullptr) << i;
        positions.push_back(shown->getTip()->getPosition());
        EXPECT_EQ(shown->getTip()->tipType, TipType::gamePlay);
        // The wait lets the tip finish appearing, as a tap before that would be ignored and the
        // chain would stay on the same tip.
        advance(0.3f);
        tap({5, 5});
        advance(0.3f);
    }
    EXPECT_EQ(holder(), nullptr);
    // Each entry is the number of tips still to show. Closing a tip asks for the rest of the list,
    // and the final call with 0 ends the chain.
    EXPECT_EQ(scene->tipChainCalls, (std::vector<size_t>{3, 2, 1, 0}));
    // A tip without a target goes to the middle of the screen; the other two are placed by
    // comparing their target with the middle height, 240.
    EXPECT_EQ(positions[0], engine::Vec2(160, 240));
    EXPECT_LT(positions[1].y, 400);  // above the middle: below its target
    EXPECT_GT(positions[2].y, 240);  // on the middle line: above its target
}

}  // namespace
