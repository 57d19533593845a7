/*
 * Follows scenes through their life: controls sliding in and out, disabling, and the animated
 * change to another scene and back. A push first slides the old scene's controls out, then runs a
 * transition as the director's current scene, which sets up the new scene halfway and finally
 * hands over to it. The tests step through these phases in small frames and look at the state
 * between them. Scene, sound and analytics objects are shared by the whole process, so the order
 * of setting, clearing and reading them matters.
 */
#include <gtest/gtest.h>

#include "game/app/BaseButton.h"
#include "game/app/BaseNode.h"
#include "game/app/CustomTransition.h"
#include "game/app/NodeFactory.h"
#include "tests/game/ui/TestScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

using ui_testing::TestScene;

class ScenesTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        SoundManager::getInstance();
        first = TestScene::create(SceneType::home, SoundType::musicHome);
        director().runWithScene(first);
        // A step of zero seconds makes the scene current before a test begins, without using up
        // animation time.
        step(0);
    }
    void TearDown() override {
        // The safe area is static and would otherwise carry over into the next test; this runs
        // even when an assertion has failed.
        BaseScene::safeArea = engine::Rect();
        UiTest::TearDown();
    }
    // Picks the screen visits out of all analytics records. The list grows during a test, so a
    // later read also holds the earlier visits.
    std::vector<std::string> screens() const {
        std::vector<std::string> names;
        for (const auto& record : engine::AnalyticsPlugin::instance().records()) {
            if (record.type == engine::AnalyticsRecord::Type::Screen)
                names.push_back(record.screen);
        }
        return names;
    }
    TestScene* first = nullptr;
};

TEST_F(ScenesTest, ControlsSlideAndTheSceneIsDisabledMeanwhile) {
    EXPECT_EQ(screens(), std::vector<std::string>{"home"});
    advance(0.2f);
    MovableButton* button = NodeFactory::getInstance()->createMovableButton(TextureName::buttonBack);
    button->shownPosition = {100, 100};
    button->hiddenPosition = {-50, 100};
    button->setPosition(button->hiddenPosition);
    first->addChild(button);
    MovableNode* panel = MovableNode::create();
    panel->shownPosition = {10, 400};
    panel->hiddenPosition = {10, 520};
    panel->setPosition(10, 520);
    first->addChild(panel);
    // A node without shown and hidden positions, to prove that the slide leaves other children
    // where they are.
    engine::Node* plain = engine::Node::create();
    plain->setPosition(5, 5);
    first->addChild(plain);

    std::vector<std::string> order;
    // The callback notes whether the scene is already enabled, because enabling has to come before
    // the callback runs.
    first->animate(true,
                   [&] { order.push_back(first->isEnabled() ? "callback, enabled" : "callback, disabled"); });
    EXPECT_FALSE(first->isEnabled());
    step(0.1f);
    EXPECT_EQ(button->getPosition(), engine::Vec2(100, 100));
    EXPECT_EQ(panel->getPosition(), engine::Vec2(10, 400));
    EXPECT_EQ(plain->getPosition(), engine::Vec2(5, 5));
    // The controls have arrived at 0.1 s, but the scene stays disabled until the callback is due
    // at 0.15 s.
    EXPECT_FALSE(first->isEnabled());
    step(0.05f);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(order, std::vector<std::string>{"callback, enabled"});

    // Sliding out works without a callback.
    first->animate(false, nullptr);
    advance(0.2f);
    EXPECT_EQ(button->getPosition(), engine::Vec2(-50, 100));
}

TEST_F(ScenesTest, DisableRequestsNeverGoBelowNone) {
    advance(0.2f);
    first->setEnabled(true);
    first->setEnabled(true);
    // Surplus enable calls are dropped at zero. If they counted down to -2, the single disable
    // below would reach only -1 and leave the scene enabled.
    EXPECT_EQ(first->getDisableCount(), 0);
    first->setEnabled(false);
    EXPECT_FALSE(first->isEnabled());
    first->setEnabled(true);
    EXPECT_TRUE(first->isEnabled());
}

TEST_F(ScenesTest, PositionsFollowTheSafeArea) {
    BaseScene::safeArea = engine::Rect(0, 20, 320, 440);
    EXPECT_EQ(BaseScene::updatePos({10, 100}, SceneAlignment::none), engine::Vec2(10, 100));
    // The area leaves 20 points free at the bottom, so bottom alignment moves 100 up to 120, and
    // top alignment moves it down to 80.
    EXPECT_EQ(BaseScene::updatePos({10, 100}, SceneAlignment::top), engine::Vec2(10, 80));
    EXPECT_EQ(BaseScene::updatePos({10, 100}, SceneAlignment::bottom), engine::Vec2(10, 120));
}

TEST_F(ScenesTest, PushBuildsTheNewSceneOnceAtSixTenthsAndChangesTheMusic) {
    BaseScene::safeArea = engine::Rect(0, 20, 320, 440);
    advance(1);
    ASSERT_EQ(playedMusic(), std::vector<std::string>{});
    SoundManager::getInstance()->playMusic(SoundType::musicHome);
    // Clears the home music call, so the next entry in the record can come only from the scene
    // change.
    audio_->clearCalls();

    TestScene* next = TestScene::create(SceneType::game, SoundType::musicGame);
    // The popped scene is still inspected at the end, so the test holds its own reference to it.
    engine::RefPtr<TestScene> keep(next);
    first->pushScene(next);
    EXPECT_FALSE(first->isEnabled());
    advance(0.15f, 0.05f);  // controls slide out, then the transition starts
    EXPECT_TRUE(first->isEnabled());
    step(0.0f);
    auto* transition = dynamic_cast<CustomTransition*>(director().getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(transition->isForward());
    const double start = director().getTotalTime();
    GearWheelNode* wheel = transition->getGearWheel();
    // The wheel keeps 5 points from the edges of the safe area: 20 + 5 from below, and 5 from the
    // right side at 320.
    EXPECT_FLOAT_EQ(wheel->getPositionY(), 25 + wheel->getContentSize().height / 2);
    EXPECT_FLOAT_EQ(wheel->getPositionX(), 320 - wheel->getContentSize().width / 2 - 5);
    // The old scene is enabled again by now, so it is the director that blocks touches during the
    // transition.
    EXPECT_FALSE(director().isTouchDispatchEnabled());

    advance(0.55f, 0.05f);
    // At 0.55 s nothing has been built yet; the next 0.1 s crosses the 0.6 s mark, where set-up
    // and the music change happen together.
    EXPECT_EQ(next->setupCalls, 0);
    EXPECT_TRUE(playedMusic().empty());
    advance(0.1f, 0.05f);
    ASSERT_EQ(next->setupCalls, 1);
    // Set-up can only happen on a frame, so it may be off by one 0.05 s step.
    EXPECT_NEAR(next->setupTimes[0] - start, 0.6, 0.051);
    EXPECT_EQ(playedMusic(), std::vector<std::string>{"music_game.ogg"});
    EXPECT_EQ(first->setupCalls, 0);

    advance(0.6f, 0.05f);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(director().isTouchDispatchEnabled());
    EXPECT_EQ(next->getPreviousScene(), first);
    advance(0.2f);
    EXPECT_EQ(screens(), (std::vector<std::string>{"home", "game"}));
    EXPECT_EQ(next->setupCalls, 1);

    // Back again: no set-up on either side, the predecessor handed over once.
    audio_->clearCalls();
    next->popAnimated();
    EXPECT_EQ(next->getPreviousScene(), nullptr);
    // The first call has already taken the predecessor, so this second one finds none and can't
    // start another transition.
    next->popAnimated();
    advance(1.5f, 0.05f);
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_EQ(first->setupCalls, 0);
    EXPECT_EQ(next->setupCalls, 1);
    EXPECT_EQ(playedMusic(), std::vector<std::string>{"music_home.ogg"});
}

TEST_F(ScenesTest, PopWithoutPredecessorDoesNothing) {
    advance(0.2f);
    first->popAnimated();
    advance(0.3f);
    EXPECT_EQ(director().getRunningScene(), first);
    // A pop that has nowhere to go must not leave the scene disabled.
    EXPECT_TRUE(first->isEnabled());
}

TEST_F(ScenesTest, TouchesDoNothingDuringTheTransition) {
    advance(0.2f);
    // Both scenes listen, so a tap that slips through to either the outgoing or the incoming one
    // is counted.
    first->listenForTouches();
    TestScene* next = TestScene::create(SceneType::rules);
    next->listenForTouches();
    first->pushScene(next);
    advance(0.2f);
    // Ten taps 0.1 s apart fall on both sides of the 0.6 s set-up, when different scenes are on
    // show.
    for (int i = 0; i < 10; ++i) {
        tap({160, 240});
        advance(0.1f);
    }
    EXPECT_EQ(first->touchesReceived, 0);
    EXPECT_EQ(next->touchesReceived, 0);
    advance(0.5f);
    tap({160, 240});
    EXPECT_EQ(next->touchesReceived, 1);
}

TEST_F(ScenesTest, TheIrisClosesToAnIconAndOpensAgain) {
    advance(0.2f);
    first->pushScene(TestScene::create(SceneType::rules));
    advance(0.15f, 0.05f);
    step(0);
    auto* transition = dynamic_cast<CustomTransition*>(director().getRunningScene());
    // The transition itself is the running scene at this point; stopping here avoids using a null
    // pointer below.
    ASSERT_NE(transition, nullptr);
    EXPECT_FLOAT_EQ(transition->getIconSprite()->getScale(), 10);
    EXPECT_FLOAT_EQ(transition->getIconSprite()->getRotation(), -90);
    EXPECT_EQ(transition->getBlackLayer()->getOpacity(), 0);
    advance(0.5f, 0.05f);
    // After 0.5 s the icon has shrunk from 10 to 0.5 and turned from -90 to 0, with the black
    // layer fully opaque, so the later set-up happens out of sight.
    EXPECT_NEAR(transition->getIconSprite()->getScale(), 0.5f, 1e-3);
    EXPECT_NEAR(transition->getIconSprite()->getRotation(), 0, 1e-3);
    EXPECT_EQ(transition->getBlackLayer()->getOpacity(), 255);
    EXPECT_EQ(transition->getGearWheel()->getOpacity(), 255);
    advance(0.1f + 0.15f + 0.05f, 0.05f);  // prepared at 0.6 (a frame later here), then 0.15 s of squeeze
    EXPECT_NEAR(transition->getIconSprite()->getScale(), 0.35f, 1e-3);
}

}  // namespace
