/*
 * Drives timers by hand with fixed frame lengths, so each test can state exactly when its
 * callbacks must fire. The plain tests own a scheduler and use the address of a local int as the
 * target, since a target serves there only as an identity. The fixture tests use the director's
 * scheduler with real nodes, whose lifetime and presence on stage decide whether their timers run.
 * Frame lengths such as 0.25 and 0.5 are exact in binary, so times can be compared for equality.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using engine::Scheduler;

// Runs `frames` frames of `dt` and returns the virtual times at which `fired` grew.
struct Clock {
    Scheduler& scheduler;
    float now = 0;
    void run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            // Time moves before the update, so a callback that reads now sees the end of the frame
            // it fires in.
            now += dt;
            scheduler.update(dt);
        }
    }
};

TEST(SchedulerTest, RepeatCountsExtraCallsAtTheInterval) {
    Scheduler scheduler;
    Clock clock{scheduler};
    int target = 0;
    std::vector<float> times;
    // After the target come the interval, the repeat count and the delay. Repeat 4 is added to the
    // first call, giving five calls at 1 to 5 s; the clock runs on to 10 s to show that the timer
    // has ended and dropped its key.
    scheduler.schedule([&](float) { times.push_back(clock.now); }, &target, 1.0f, 4, 0.0f, false, "tick");
    clock.run(40, 0.25f);
    EXPECT_EQ(times, (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(scheduler.isScheduled("tick", &target));
}

TEST(SchedulerTest, DelayPostponesTheFirstCall) {
    Scheduler scheduler;
    Clock clock{scheduler};
    int target = 0;
    std::vector<float> times;
    // The delay takes the place of the first interval rather than adding to it: the calls come at
    // 3, 4 and 5, not from 4 on.
    scheduler.schedule([&](float) { times.push_back(clock.now); }, &target, 1.0f, 2, 3.0f, false, "tick");
    clock.run(40, 0.25f);
    EXPECT_EQ(times, (std::vector<float>{3, 4, 5}));
}

TEST(SchedulerTest, LargestIntRunsForeverAndStaysCheapOnTheVirtualClock) {
    Scheduler scheduler;
    Clock clock{scheduler};
    int target = 0;
    int calls = 0;
    scheduler.schedule([&](float) { ++calls; }, &target, 1.0f, static_cast<unsigned>(INT_MAX), 0.0f, false,
                       "life");
    // Half an hour of virtual time in one-second frames gives one call per frame, and the timer
    // must still be registered afterwards.
    clock.run(1800, 1.0f);
    EXPECT_EQ(calls, 1800);
    EXPECT_TRUE(scheduler.isScheduled("life", &target));
}

TEST(SchedulerTest, CallbackGetsTheTimeSinceItsLastCall) {
    Scheduler scheduler;
    Clock clock{scheduler};
    int target = 0;
    std::vector<float> given;
    // Interval 0 means every frame once the delay is over. The first call comes in the second
    // frame and is given both frames' time, 0.5; the next two get 0.25 each.
    scheduler.schedule([&](float dt) { given.push_back(dt); }, &target, 0.0f, 2, 0.5f, false, "each frame");
    clock.run(4, 0.25f);
    EXPECT_EQ(given, (std::vector<float>{0.5f, 0.25f, 0.25f}));
}

TEST(SchedulerTest, AtMostOneCallPerFrameEvenForATinyInterval) {
    Scheduler scheduler;
    Clock clock{scheduler};
    int target = 0;
    int calls = 0;
    // One frame holds far more than two of these intervals, yet it makes one call and the
    // remaining repeat waits for the next frame.
    scheduler.schedule([&](float) { ++calls; }, &target, 1.1754944e-38f, 1, 0.0f, false, "tiny");
    clock.run(1, 1.0f);
    EXPECT_EQ(calls, 1);
    clock.run(5, 1.0f);
    EXPECT_EQ(calls, 2);
}

TEST(SchedulerTest, ReschedulingOwnKeyFromItsCallbackReplacesIt) {
    Scheduler scheduler;
    Clock clock{scheduler};
    int target = 0;
    std::vector<float> oldTimes, newTimes;
    scheduler.schedule(
        [&](float) {
            oldTimes.push_back(clock.now);
            // This replaces the timer whose callback is running. The new one counts from now, so
            // at time 1 with interval 2 and no repeats it fires once, at 3, and the old one never
            // fires again.
            scheduler.schedule([&](float) { newTimes.push_back(clock.now); }, &target, 2.0f, 0, 0.0f, false,
                               "key");
        },
        &target, 1.0f, false, "key");
    clock.run(8, 1.0f);
    EXPECT_EQ(oldTimes, (std::vector<float>{1}));
    EXPECT_EQ(newTimes, (std::vector<float>{3}));
}

TEST(SchedulerTest, UnschedulingOwnKeyFromItsCallbackStopsIt) {
    Scheduler scheduler;
    Clock clock{scheduler};
    int target = 0;
    int calls = 0;
    scheduler.schedule(
        [&](float) {
            ++calls;
            // Without this the ten frames of 0.5 s would give ten calls.
            scheduler.unschedule("key", &target);
        },
        &target, 0.5f, false, "key");
    clock.run(10, 0.5f);
    EXPECT_EQ(calls, 1);
}

TEST(SchedulerTest, KeysAreKeptPerTarget) {
    Scheduler scheduler;
    Clock clock{scheduler};
    int first = 0, second = 0;
    int firstCalls = 0, secondCalls = 0;
    scheduler.schedule([&](float) { ++firstCalls; }, &first, 1.0f, false, "key");
    scheduler.schedule([&](float) { ++secondCalls; }, &second, 1.0f, false, "key");
    // A timer is found by key and target together, so the second target's timer of the same key
    // keeps running.
    scheduler.unschedule("key", &first);
    clock.run(3, 1.0f);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 3);
}

TEST(SchedulerTest, PausedTargetWaitsAndResumes) {
    Scheduler scheduler;
    Clock clock{scheduler};
    int target = 0;
    int calls = 0;
    scheduler.schedule([&](float) { ++calls; }, &target, 1.0f, false, "key");
    scheduler.pauseTarget(&target);
    clock.run(5, 1.0f);
    EXPECT_EQ(calls, 0);
    scheduler.resumeTarget(&target);
    // The five paused seconds are not caught up: two frames after resuming give two calls.
    clock.run(2, 1.0f);
    EXPECT_EQ(calls, 2);
}

TEST(SchedulerTest, UpdateCallbacksRunEveryFrameByPriority) {
    Scheduler scheduler;
    int a = 0, b = 0, c = 0;
    std::vector<char> order;
    // Lower priority numbers run first and equal ones in the order they were registered, so b at
    // -1 precedes a and c, both at 5.
    scheduler.scheduleUpdate([&](float) { order.push_back('a'); }, &a, 5, false);
    scheduler.scheduleUpdate([&](float) { order.push_back('b'); }, &b, -1, false);
    scheduler.scheduleUpdate([&](float) { order.push_back('c'); }, &c, 5, false);
    scheduler.update(0.1f);
    scheduler.unscheduleUpdate(&b);
    scheduler.update(0.1f);
    EXPECT_EQ(order, (std::vector<char>{'b', 'a', 'c', 'a', 'c'}));
}

class SchedulerTargetTest : public enginetest::EngineTest {};

TEST_F(SchedulerTargetTest, ReleasedTargetsTimersNeverFire) {
    engine::Scheduler& scheduler = *director().getScheduler();
    auto* node = new engine::Node();
    int calls = 0;
    scheduler.schedule([&](float) { ++calls; }, node, 1.0f, false, "key");
    EXPECT_TRUE(scheduler.isScheduled("key", node));
    // This is the node's last reference, so it is destroyed with its timer still registered. The
    // pointer is not used after this.
    node->release();
    for (int i = 0; i < 5; ++i)
        scheduler.update(1.0f);
    EXPECT_EQ(calls, 0);
    // The timer has to be gone from the scheduler, not merely skipped.
    EXPECT_EQ(scheduler.timerCount(), 0u);
}

TEST_F(SchedulerTargetTest, NodeTimersWaitWhileTheNodeIsOffStage) {
    engine::Scene* scene = runScene();
    engine::Node* node = engine::Node::create();
    int ticks = 0;
    int updates = 0;
    struct Counting : engine::Node {
        int* updates = nullptr;
        void update(float) override { ++*updates; }
    };
    auto* counting = engine::createInitialized<Counting>();
    counting->updates = &updates;
    // Timers may be set before the node is on stage; they are held back until it enters.
    node->schedule([&](float) { ++ticks; }, 0.25f, "tick");
    counting->scheduleUpdate();
    // Neither node has a parent yet, and stepping drains the pool, so without these references
    // both would be destroyed before they are added.
    node->retain();
    counting->retain();
    steps(4, 0.25f);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(updates, 0);
    scene->addChild(node);
    scene->addChild(counting);
    steps(4, 0.25f);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(updates, 4);
    // Passing false keeps the timer, so the unchanged count below shows that it is paused again.
    node->removeFromParent(false);
    steps(4, 0.25f);
    EXPECT_EQ(ticks, 4);
    node->release();
    counting->release();
}

TEST_F(SchedulerTargetTest, CallbackThatReleasesItsOwnTargetEndsSafely) {
    engine::Scheduler& scheduler = *director().getScheduler();
    auto* node = new engine::Node();
    int calls = 0;
    scheduler.schedule(
        [&](float) {
            ++calls;
            // This destroys the target while the scheduler is still inside one of its callbacks.
            node->release();
        },
        node, 1.0f, false, "key");
    // Both timers are due in the same update and share the counter. A total of 1 shows that the
    // second one was dropped as soon as the first had destroyed the node.
    scheduler.schedule([&](float) { ++calls; }, node, 1.0f, false, "other");
    for (int i = 0; i < 3; ++i)
        scheduler.update(1.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
