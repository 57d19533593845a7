/*
 * Checks scene changes through the director, with and without a transition between the scenes. The
 * logging scenes record their lifecycle events, and touch counters show whether input gets through
 * while a change is under way. Pushing, popping and replacing only file a request, so each test
 * needs a step to bring the change in. A transition then runs as the current scene for its whole
 * duration and hands over to its target in the step that completes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TouchDispatcher.h"
#include "engine/scene/SwapTransition.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using engine::Scene;
using engine::SwapTransition;
using engine::TransitionScene;
using engine::Vec2;
using enginetest::LoggingScene;
using Strings = std::vector<std::string>;

class TransitionTest : public enginetest::EngineTest {
  protected:
    // A listener on a scene that counts every touch it is offered.
    void countTouches(Scene* scene, int* count) {
        auto* listener = engine::TouchListener::create();
        // The pointer is copied into the callback, so the counter it points to must outlive the
        // listener.
        listener->onTouchBegan = [count](const engine::Touch&) {
            ++*count;
            return true;
        };
        director().getTouchDispatcher()->addListener(listener, scene);
    }
    void tapAndStep(float dt) {
        director().injectTouchBegan(1, Vec2(10, 10));
        director().injectTouchEnded(1, Vec2(10, 10));
        director().step(dt);
    }
};

TEST_F(TransitionTest, PushThenPopThroughATransition) {
    Strings& log = lifecycleLog;
    auto* home = LoggingScene::create(&log, "home");
    auto* game = LoggingScene::create(&log, "game");
    int homeTouches = 0, gameTouches = 0;
    countTouches(home, &homeTouches);
    countTouches(game, &gameTouches);
    home->retain();
    director().runWithScene(home);
    log.clear();

    director().pushScene(SwapTransition::create(1.0f, game));
    director().step(0.125f);  // the transition comes in; its timeline counts from this step
    EXPECT_FALSE(director().isTouchDispatchEnabled());
    EXPECT_FALSE(game->isVisible());
    // These steps reach 0.875 of the 1 s, so the transition is still running and each tap has to
    // be dropped.
    for (int i = 0; i < 7; ++i)
        tapAndStep(0.125f);
    EXPECT_EQ(homeTouches + gameTouches, 0);
    director().step(0.125f);  // finish() runs: the game scene takes over at this step's switch
    EXPECT_EQ(director().getRunningScene(), game);
    EXPECT_TRUE(director().isTouchDispatchEnabled());
    // The scenes overlap: game enters before home gets its onExit. Home has no cleanup here
    // because it stays on the stack under game.
    EXPECT_EQ(log, (Strings{"home.onExitTransitionDidStart", "game.onEnter", "home.onExit",
                            "game.onEnterTransitionDidFinish"}));
    EXPECT_EQ(director().getSceneStackSize(), 2u);
    tapAndStep(0.125f);
    EXPECT_EQ(gameTouches, 1);

    log.clear();
    // The callback is given the scene below the top and wraps it in the transition that leads back
    // to it.
    director().popScene([](Scene* previous) { return SwapTransition::create(0.5f, previous); });
    director().step(0.125f);
    // Three steps of 0.125 reach 0.375 of the 0.5 s; the fourth, after the touch checks, completes
    // it.
    for (int i = 0; i < 3; ++i)
        tapAndStep(0.125f);
    EXPECT_EQ(homeTouches, 0);
    EXPECT_EQ(gameTouches, 1);
    director().step(0.125f);
    EXPECT_EQ(director().getRunningScene(), home);
    EXPECT_EQ(director().getSceneStackSize(), 1u);
    // Unlike the pushed-over home, game leaves the stack, so its cleanup follows once the change
    // is complete.
    EXPECT_EQ(log, (Strings{"game.onExitTransitionDidStart", "home.onEnter", "game.onExit",
                            "home.onEnterTransitionDidFinish", "game.cleanup"}));
    EXPECT_TRUE(home->isVisible());
    tapAndStep(0.125f);
    EXPECT_EQ(homeTouches, 1);
    home->release();
}

TEST_F(TransitionTest, PushAndPopWithoutATransitionSwitchAtTheNextStep) {
    Strings& log = lifecycleLog;
    auto* home = LoggingScene::create(&log, "home");
    auto* game = LoggingScene::create(&log, "game");
    director().runWithScene(home);
    director().pushScene(game);
    director().step(0.1f);
    EXPECT_EQ(director().getRunningScene(), game);
    director().popScene();
    // The pop too waits for the next step.
    EXPECT_EQ(director().getRunningScene(), game);
    director().step(0.1f);
    EXPECT_EQ(director().getRunningScene(), home);
    // Without a transition the scenes do not overlap: the old one has exited before the new one
    // enters. Home enters twice but is never cleaned up.
    EXPECT_EQ(log, (Strings{"home.onEnter", "home.onEnterTransitionDidFinish",
                            "home.onExitTransitionDidStart", "home.onExit", "game.onEnter",
                            "game.onEnterTransitionDidFinish", "game.onExitTransitionDidStart", "game.onExit",
                            "game.cleanup", "home.onEnter", "home.onEnterTransitionDidFinish"}));
    director().popScene();  // the last scene stays
    director().step(0.1f);
    EXPECT_EQ(director().getRunningScene(), home);
}

TEST_F(TransitionTest, ScenesSwapVisibilityAtHalfTimeAndBothAreRunningMeanwhile) {
    Strings& log = lifecycleLog;
    auto* first = LoggingScene::create(&log, "first");
    auto* second = LoggingScene::create(&log, "second");
    // Replacing gives up the director's hold on this scene, and the test still reads its state at
    // the end.
    first->retain();
    director().runWithScene(first);
    auto* transition = SwapTransition::create(1.0f, second);
    director().replaceScene(transition);
    // A step of zero length brings the transition in without using up any of its time.
    director().step(0.0f);
    EXPECT_EQ(director().getRunningScene(), transition);
    EXPECT_TRUE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // Four steps of 0.125 make 0.5, exactly the half at which visibility swaps; four more complete
    // the second.
    steps(4, 0.125f);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    steps(4, 0.125f);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    first->release();
}

}  // namespace
