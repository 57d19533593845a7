/*
 * Checks what one director step does and in what order: timers, actions, the posted queue, scene
 * switches, drawing and the release of unowned nodes. Most tests put a scene on stage, change the
 * tree or ask for something, then step with a fixed time and compare either a node's state or the
 * shared lifecycle log. Logging nodes write their name and the event into that log, so its exact
 * sequence is the expected result. The parameterized tests at the end cover the mapping from
 * window pixels to world points instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scheduler.h"
#include "engine/render/null/NullRenderer.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using engine::Vec2;
using Strings = std::vector<std::string>;

class DirectorTest : public enginetest::EngineTest {};

TEST_F(DirectorTest, AddingToARunningSceneEntersAtOnceAndRemovingWithCleanupStopsEverything) {
    engine::Scene* scene = runScene();
    Strings& log = lifecycleLog;
    auto* node = enginetest::LoggingNode::create(&log, "n");
    auto* child = enginetest::LoggingNode::create(&log, "c");
    node->addChild(child);
    scene->addChild(node);
    // Overrides call the base first, so a subtree's children report before their parent.
    EXPECT_EQ(log, (Strings{"c.onEnter", "n.onEnter", "c.onEnterTransitionDidFinish",
                            "n.onEnterTransitionDidFinish"}));
    EXPECT_TRUE(node->isRunning());
    EXPECT_TRUE(child->isRunning());

    int timerCalls = 0;
    child->schedule([&](float) { ++timerCalls; }, 0.1f, "timer");
    child->runAction(engine::MoveBy::create(10.0f, Vec2(100, 0)));
    // Removal drops the scene's reference, so this one keeps node, and child through it, alive for
    // the checks below. The release at the end balances it.
    node->retain();
    log.clear();
    node->removeFromParent();
    EXPECT_EQ(log, (Strings{"c.onExitTransitionDidStart", "n.onExitTransitionDidStart", "c.onExit",
                            "n.onExit", "c.cleanup", "n.cleanup"}));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("timer"));
    // Had they survived cleanup, one second of steps would have fired the 0.1 s timer and moved
    // child by 10 of its 100 units.
    steps(10, 0.1f);
    EXPECT_EQ(timerCalls, 0);
    EXPECT_EQ(child->getPosition(), Vec2(0, 0));
    node->release();
}

TEST_F(DirectorTest, ChildrenAddedOrRemovedByASiblingsOnEnterKeepTheirLifecycleBalanced) {
    Strings& log = lifecycleLog;
    struct Meddler : enginetest::LoggingNode {
        engine::Node* toAdd = nullptr;
        engine::Node* toRemove = nullptr;
        void onEnter() override {
            // The base call comes first so that m.onEnter is logged before the events of the nodes
            // handled next.
            LoggingNode::onEnter();
            // Both calls change the parent's child list while the parent is still walking it to
            // enter its children.
            getParent()->addChild(toAdd);
            getParent()->removeChild(toRemove);
        }
    };
    auto* parent = engine::Node::create();
    auto* meddler = engine::createInitialized<Meddler>();
    meddler->setName("m");
    meddler->setLog(&log);
    auto* removed = enginetest::LoggingNode::create(&log, "removed");
    meddler->toAdd = enginetest::LoggingNode::create(&log, "added");
    meddler->toRemove = removed;
    parent->addChild(meddler);
    parent->addChild(removed);
    runScene()->addChild(parent);
    // The added node enters once, not twice, and gets its second event with the others. The
    // removed one leaves before its turn, so it sees cleanup but no enter or exit.
    EXPECT_EQ(log, (Strings{"m.onEnter", "added.onEnter", "removed.cleanup", "m.onEnterTransitionDidFinish",
                            "added.onEnterTransitionDidFinish"}));
}

TEST_F(DirectorTest, RemovingWithoutCleanupKeepsActionsForTheNextEntry) {
    engine::Scene* scene = runScene();
    auto* node = engine::Node::create();
    scene->addChild(node);
    node->runAction(engine::MoveBy::create(1.0f, Vec2(10, 0)));
    node->retain();
    // Passing false skips cleanup, so the action stays attached and only stops advancing.
    node->removeFromParent(false);
    steps(4, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));  // paused while off stage
    scene->addChild(node);
    node->release();
    // The node needs the full second again to cover 10 units, so the second spent off stage was
    // not counted.
    steps(4, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

TEST_F(DirectorTest, AutoreleasePoolFreesAnUnownedNodeAtTheEndOfTheFrame) {
    runScene();
    struct Probe : engine::Node {
        bool* destroyed = nullptr;
        ~Probe() override { *destroyed = true; }
    };
    bool destroyed = false;
    // Nothing retains the probe or adds it to a parent, so the pool holds its only reference and
    // the step's drain destroys it.
    auto* probe = engine::createInitialized<Probe>();
    // This must be set before the step, because the destructor writes through the pointer without
    // a check.
    probe->destroyed = &destroyed;
    EXPECT_FALSE(destroyed);
    director().step(0.016f);
    EXPECT_TRUE(destroyed);
}

TEST_F(DirectorTest, StepRunsThePhasesInOrder) {
    engine::Scene* scene = runScene();
    Strings phases;
    auto* node = engine::Node::create();
    scene->addChild(node);
    node->scheduleOnce([&](float) { phases.push_back("scheduler"); }, 0.0f, "once");
    node->runAction(engine::CallBack::create([&] {
        phases.push_back("actions");
        // Posting from inside an action and expecting the result in the same step shows that the
        // queue is emptied after the actions have run.
        engine::MainThreadQueue::instance().post([&] { phases.push_back("queue"); });
    }));
    director().step(0.016f);
    EXPECT_EQ(phases, (Strings{"scheduler", "actions", "queue"}));
}

TEST_F(DirectorTest, SceneSwitchHappensInTheStepAndRendersTheNewScene) {
    engine::NullRenderer renderer;
    director().setRenderer(&renderer);
    Strings& log = lifecycleLog;
    auto* first = engine::Scene::create();
    first->addChild(enginetest::LoggingNode::create(&log, "a"));
    director().runWithScene(first);
    auto* second = engine::Scene::create();
    second->addChild(enginetest::LoggingNode::create(&log, "b"));
    log.clear();
    director().replaceScene(second);
    // replaceScene only notes the request; the old scene keeps running until the next step.
    EXPECT_EQ(director().getRunningScene(), first);
    director().step(0.016f);
    EXPECT_EQ(director().getRunningScene(), second);
    // Without a transition the old scene is exited and cleaned up completely before the new one
    // enters.
    EXPECT_EQ(log, (Strings{"a.onExitTransitionDidStart", "a.onExit", "a.cleanup", "b.onEnter",
                            "b.onEnterTransitionDidFinish"}));
    // The switch and the drawing share one step, so one frame is enough to show the new scene.
    EXPECT_EQ(renderer.frameCount(), 1);
    EXPECT_EQ(renderer.commands().front().kind, engine::NullRenderer::CommandKind::BeginFrame);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoTimersButStillDrainsTheQueue) {
    engine::Scene* scene = runScene();
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, 0.0f, "tick");
    bool posted = false;
    engine::MainThreadQueue::instance().post([&] { posted = true; });
    director().stopAnimation();
    steps(3, 0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(posted);
    director().startAnimation();
    director().step(0.1f);
    // The three stopped steps are not made up for: the first step after restarting gives a single
    // call.
    EXPECT_EQ(calls, 1);
}

// Frame is in pixels, the other sizes in world points. FixedWidth keeps the design width and lets
// the height follow the window: 640x1136 at width 320 is scale 2, so the height is 1136 / 2 = 568.
// FixedHeight does the reverse: 1080x1920 at height 480 is scale 4, so the width is 1080 / 4 =
// 270.
struct ResolutionCase {
    engine::Size frame;
    engine::Size design;
    engine::ResolutionPolicy policy;
    engine::Size visible;
};

class DirectorResolutionTest : public DirectorTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(DirectorResolutionTest, PolicyGivesTheVisibleSize) {
    const ResolutionCase& c = GetParam();
    director().setFrameSize(c.frame);
    director().setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    EXPECT_FLOAT_EQ(director().getVisibleSize().width, c.visible.width);
    EXPECT_FLOAT_EQ(director().getVisibleSize().height, c.visible.height);
    EXPECT_EQ(director().getVisibleOrigin(), Vec2(0, 0));
    // With no safe area set, the whole visible rectangle is given back.
    EXPECT_EQ(director().getSafeAreaRect(), engine::Rect(Vec2(0, 0), director().getVisibleSize()));
    // The window's bottom-left pixel corner is the world origin; its top-right corner the visible size.
    Vec2 topRight = director().convertFramePixelToWorld(Vec2(c.frame.width, 0));
    // Pixel rows count down from the top while world y grows upwards, so pixel row 0 lands on the
    // full visible height.
    EXPECT_FLOAT_EQ(topRight.x, c.visible.width);
    EXPECT_FLOAT_EQ(topRight.y, c.visible.height);
}

INSTANTIATE_TEST_SUITE_P(
    Policies, DirectorResolutionTest,
    ::testing::Values(
        ResolutionCase{{640, 960}, {320, 480}, engine::ResolutionPolicy::FixedWidth, {320, 480}},
        ResolutionCase{{640, 1136}, {320, 480}, engine::ResolutionPolicy::FixedWidth, {320, 568}},
        ResolutionCase{{768, 1024}, {320, 480}, engine::ResolutionPolicy::FixedHeight, {360, 480}},
        ResolutionCase{{1080, 1920}, {320, 480}, engine::ResolutionPolicy::FixedHeight, {270, 480}}),
    [](const ::testing::TestParamInfo<ResolutionCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(DirectorTest, SafeAreaIsKeptInPoints) {
    director().setSafeAreaRect(engine::Rect(0, 20, 320, 440));
    EXPECT_EQ(director().getSafeAreaRect(), engine::Rect(0, 20, 320, 440));
}

}  // namespace
