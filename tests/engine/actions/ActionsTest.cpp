/*
 * Exercises the action system by starting actions on nodes of a running scene and moving the
 * director's clock by hand in frames of chosen length. Most frame lengths are binary fractions
 * such as 0.25, so positions and counts can often be compared exactly. The tests cover how time is
 * shared out among the parts of a composite, what happens when a callback removes nodes in the
 * middle of a frame, where actions end, and who keeps an action or node alive. One group runs the
 * same body over a table of action types.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/TransformActions.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using namespace engine;

// Gives each test a running scene with one child node. The base set-up has to come first, because
// the scene needs the engine it prepares.
class ActionsTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionsTest, HundredZeroLengthCallBacksFireInOrderWithinOneFrame) {
    std::vector<int> fired;
    std::vector<FiniteTimeAction*> steps;
    // The index is captured by value, since each callback runs long after the loop variable has
    // gone.
    for (int i = 0; i < 100; ++i)
        steps.push_back(CallBack::create([&fired, i] { fired.push_back(i); }));
    node->runAction(Sequence::create(steps));
    // One short frame must be enough for all of them; a sequence that finished one part per frame
    // would need a hundred.
    director().step(0.016f);
    ASSERT_EQ(fired.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(fired[i], i);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The steps before the long delay take 0.1 + 0.2 + 0.1 = 0.4 s, so a frame of one second passes
// through them all and hands the remaining 0.6 s to the delay. The next 5 s bring that to 5.6,
// past its end, and "c" fires.
TEST_F(ActionsTest, LongFrameCompletesEverySubStepInOrder) {
    std::vector<std::string> log;
    auto mark = [&](const char* name) { return CallBack::create([&log, name] { log.push_back(name); }); };
    node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), mark("a"), Delay::create(0.2f),
                                     MoveBy::create(0.1f, Vec2(0, 5)), mark("b"), Delay::create(5.0f),
                                     mark("c")));
    director().step(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(node->getPosition(), Vec2(10, 5));
    director().step(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ActionsTest, CallBackMayRemoveAndReleaseItsOwnNode) {
    std::vector<int> fired;
    // This extra reference is given up inside the callback, so the node loses both its parent and
    // its last owner while its own action is still being stepped.
    node->retain();
    node->runAction(Sequence::create(CallBack::create([&] {
                                         fired.push_back(1);
                                         node->removeFromParent();
                                         node->release();  // the last reference: freed once the step lets go
                                     }),
                                     CallBack::create([&] { fired.push_back(2); })));
    Node* sibling = Node::create();
    scene->addChild(sibling);
    sibling->runAction(CallBack::create([&] { fired.push_back(3); }));
    director().step(0.016f);
    // The rest of the removed node's sequence is dropped, while the sibling's action still gets
    // its turn in the same frame.
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ActionsTest, CallBackMayRemoveItsParentAndGrandparent) {
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* child = Node::create();
    parent->addChild(child);
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    int later = 0;
    // Removing the parent from two levels below must end everything in the subtree: the next step
    // of this sequence, the move running beside it, and the action of the node in between, which
    // was started later.
    grandchild->runAction(
        Spawn::create(Sequence::create(CallBack::create([&] { parent->removeFromParent(); }),
                                       CallBack::create([&] { ++later; })),
                      MoveBy::create(1.0f, Vec2(5, 5))));
    child->runAction(CallBack::create([&] { ++later; }));
    director().step(0.016f);
    // The second frame would show an action that had survived the removal and was merely late.
    director().step(0.016f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(scene->getChildren(), (std::vector<Node*>{node}));
}

TEST_F(ActionsTest, RemoveSelfEndsTheSequence) {
    int after = 0;
    node->runAction(
        Sequence::create(Delay::create(0.5f), RemoveSelf::create(), CallBack::create([&] { ++after; })));
    // The delay ends in the second of these four frames; the other two give the last callback time
    // to fire if it wrongly could.
    steps(4, 0.25f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionsTest, DelayedCallBackNeverFiresOnANodeRemovedFirst) {
    int fired = 0;
    node->runAction(Sequence::create(Delay::create(1.0f), CallBack::create([&] { ++fired; })));
    // Half of the one-second delay has passed when the node goes. The two seconds after that would
    // be more than enough for the callback.
    steps(2, 0.25f);
    node->removeFromParent();
    steps(8, 0.25f);
    EXPECT_EQ(fired, 0);
}

// One row of the table: a name, a factory and a check. The factory matters because the table is
// built when the tests are registered, before any set-up has run, so the action itself can only be
// made inside the test. The name becomes part of the test's name and so has to be unique and made
// of letters, digits or underscores.
struct EndCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<void(Node*)> check;
};

class ActionEndTest : public ActionsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEndTest, EndsExactlyAtItsTarget) {
    // Uneven start values, so that an action which ends at a rounded or default value is noticed.
    node->setPosition(0.1f, 0.7f);
    node->setScale(0.3f);
    node->setRotation(-90);
    node->setOpacity(17);
    // 1/60 s frames do not add up to the duration exactly: the last frame must land on the target anyway.
    node->runAction(GetParam().make());
    // 40 frames last about 0.67 s, well beyond the 0.3 s of each action in the table.
    steps(40, 1.0f / 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    GetParam().check(node);
}

// The checks compare floats for equality on purpose, and relative targets repeat the sum or
// product from the start values set in the test body. The shorter turn from -90 to 180 is 90
// degrees down through -180, yet the node must finish at exactly 180.
INSTANTIATE_TEST_SUITE_P(
    Targets, ActionEndTest,
    ::testing::Values(
        EndCase{"MoveTo", [] { return MoveTo::create(0.3f, Vec2(33.3f, -7.7f)); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(33.3f, -7.7f)); }},
        EndCase{"MoveBy", [] { return MoveBy::create(0.3f, Vec2(1.0f, 2.0f)); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.1f + 1.0f, 0.7f + 2.0f)); }},
        EndCase{"ScaleTo", [] { return ScaleTo::create(0.3f, 1.2f); },
                [](Node* n) {
                    EXPECT_EQ(n->getScaleX(), 1.2f);
                    EXPECT_EQ(n->getScaleY(), 1.2f);
                }},
        EndCase{"ScaleToAxes", [] { return ScaleTo::create(0.3f, 0.8f, 1.7f); },
                [](Node* n) {
                    EXPECT_EQ(n->getScaleX(), 0.8f);
                    EXPECT_EQ(n->getScaleY(), 1.7f);
                }},
        EndCase{"ScaleBy", [] { return ScaleBy::create(0.3f, 2.0f, 3.0f); },
                [](Node* n) {
                    // The factor multiplies the scale the node had at the start, here 0.3, on each
                    // axis by itself.
                    EXPECT_EQ(n->getScaleX(), 0.3f * 2.0f);
                    EXPECT_EQ(n->getScaleY(), 0.3f * 3.0f);
                }},
        EndCase{"RotateTo", [] { return RotateTo::create(0.3f, 0.0f); },
                [](Node* n) { EXPECT_EQ(n->getRotation(), 0.0f); }},
        EndCase{"RotateToTheShortWay", [] { return RotateTo::create(0.3f, 180.0f); },
                [](Node* n) { EXPECT_EQ(n->getRotation(), 180.0f); }},
        EndCase{"RotateBy", [] { return RotateBy::create(0.3f, 360.0f); },
                [](Node* n) { EXPECT_EQ(n->getRotation(), -90.0f + 360.0f); }},
        EndCase{"JumpTo", [] { return JumpTo::create(0.3f, Vec2(-40, 0.7f), 40, 1); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-40, 0.7f)); }},
        EndCase{"BezierTo",
                [] { return BezierTo::create(0.3f, Vec2(5, 100), Vec2(50, -3), Vec2(77.7f, 1.1f)); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(77.7f, 1.1f)); }},
        EndCase{"FadeTo", [] { return FadeTo::create(0.3f, 200); },
                [](Node* n) { EXPECT_EQ(n->getOpacity(), 200); }},
        EndCase{"FadeIn", [] { return FadeIn::create(0.3f); },
                [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        EndCase{"FadeOut", [] { return FadeOut::create(0.3f); },
                [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        EndCase{"TintTo",
                [] {
                    return TintTo::create(0.3f, Color3B{10, 20, 30});
                },
                [](Node* n) {
                    EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
                }},
        EndCase{"EasedMove", [] { return EaseInOut::create(MoveTo::create(0.3f, Vec2(9.9f, 9.9f)), 3.0f); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(9.9f, 9.9f)); }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(ActionsTest, MidwayValuesFollowTheirPaths) {
    // Two hops in one second last half a second each, so at 0.25 s the node is halfway through the
    // first, at its full height of 40 and a quarter of the way along.
    node->runAction(JumpTo::create(1.0f, Vec2(100, 0), 40, 2));
    steps(1, 0.25f);  // a quarter: the top of the first hop
    EXPECT_NEAR(node->getPositionX(), 25, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 40, 1e-4f);
    node->stopAllActions();
    // The curve starts from wherever the node stands, so the jump's leftover position has to be
    // cleared first.
    node->setPosition(0, 0);
    node->runAction(BezierTo::create(1.0f, Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)));
    steps(1, 0.5f);
    // Halfway along, the four points weigh 1/8, 3/8, 3/8 and 1/8: x is 37.5 + 12.5 = 50 and y is
    // 37.5 + 37.5 = 75.
    EXPECT_NEAR(node->getPositionX(), 50, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 75, 1e-4f);
}

TEST_F(ActionsTest, SpawnRepeatAndShowHide) {
    node->setVisible(false);
    node->runAction(
        Spawn::create(Show::create(), MoveBy::create(1.0f, Vec2(10, 0)), RotateBy::create(0.5f, 90)));
    // The parts run side by side, each on its own length: the half-second turn is complete while
    // the one-second move is halfway.
    steps(1, 0.5f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getRotation(), 90.0f);
    EXPECT_EQ(node->getPositionX(), 5.0f);
    steps(1, 0.5f);
    EXPECT_EQ(node->getPositionX(), 10.0f);

    int count = 0;
    node->runAction(
        Repeat::create(Sequence::create(Delay::create(0.25f), CallBack::create([&] { ++count; })), 3));
    // Three rounds need 0.75 s. The frame is far longer, yet the count must stop at three.
    steps(1, 10.0f);
    EXPECT_EQ(count, 3);
    node->runAction(Sequence::create(Delay::create(0.1f), Hide::create()));
    // The frame is exactly as long as the delay, so the hiding that follows must happen in this
    // same frame.
    steps(1, 0.1f);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(1.0f, Vec2(1, 0)), CallBack::create([&] { ++rounds; }))));
    // 2.5 s make two full rounds and half of a third. Each round moves on from where the last one
    // ended, so x is 2.5.
    steps(10, 0.25f);
    EXPECT_EQ(rounds, 2);
    EXPECT_NEAR(node->getPositionX(), 2.5f, 1e-4f);
    // At 3.5 s the third round is complete, and the action still counts as running.
    steps(1, 1.0f);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, TagsFindCountAndStop) {
    auto tagged = [](Action* action, int tag) {
        action->setTag(tag);
        return action;
    };
    // The delays are long and no frame is stepped, so an action can leave the list only by being
    // stopped.
    Action* first = node->runAction(tagged(Delay::create(10), 5));
    node->runAction(tagged(Delay::create(10), 5));
    node->runAction(tagged(Delay::create(10), 6));
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(5), 2u);
    // With two actions under the same tag, the one started first is found.
    EXPECT_EQ(node->getActionByTag(5), first);
    // Stops a single action even though two carry the tag; the call for all of them comes below.
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(5), 1u);
    node->stopAllActionsByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(5), 0u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getActionByTag(6), nullptr);
}

TEST_F(ActionsTest, ActionOnANodeNotYetRunningWaitsForIt) {
    Node* waiting = Node::create();
    // The node has no parent during the next frames, so this reference keeps it alive until the
    // scene takes it over.
    waiting->retain();
    waiting->runAction(MoveBy::create(1.0f, Vec2(8, 0)));
    steps(4, 0.25f);
    EXPECT_EQ(waiting->getPositionX(), 0.0f);
    scene->addChild(waiting);
    waiting->release();
    // The second spent outside the scene does not count: only these 0.5 s do, which is half of the
    // way to 8.
    steps(2, 0.25f);
    EXPECT_EQ(waiting->getPositionX(), 4.0f);
}

TEST_F(ActionsTest, ActionStartedInsideAFrameCountsFromThatFrame) {
    int fired = 0;
    // The move starts from a timer and the inner sequence from a callback, two different moments
    // of the same frame. Neither may use up the time of the frame it was started in.
    node->scheduleOnce([&](float) { node->runAction(MoveBy::create(0.5f, Vec2(10, 0))); }, 0.0f, "start");
    node->runAction(Sequence::create(Delay::create(0.25f), CallBack::create([&] {
                                         ++fired;
                                         node->runAction(Sequence::create(
                                             Delay::create(0.25f), CallBack::create([&] { ++fired; })));
                                     })));
    steps(1, 0.25f);
    EXPECT_EQ(node->getPositionX(), 0.0f);  // started by this frame's timer: no time has passed for it
    EXPECT_EQ(fired, 1);
    steps(1, 0.25f);
    EXPECT_EQ(node->getPositionX(), 5.0f);
    // The inner delay began at zero in the first frame, so its 0.25 s run out exactly at the end
    // of the second.
    EXPECT_EQ(fired, 2);
}

TEST_F(ActionsTest, NullPartsGiveNoAction) {
    // The cast gives the null the type of an action, as a list of parts expects. One null part
    // voids the whole sequence, not just its own place in it.
    EXPECT_EQ(Sequence::create(Delay::create(1), static_cast<FiniteTimeAction*>(nullptr)), nullptr);
    EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

TEST_F(ActionsTest, ARunningActionIsNotRunTwiceButMayRunAgainOnceDone) {
    Action* move = MoveBy::create(0.5f, Vec2(10, 0));
    move->retain();  // past the manager's release when it is done, to run it again
    Node* other = Node::create();
    scene->addChild(other);
    EXPECT_EQ(node->runAction(move), move);
    // An action serves one node at a time: starting it on a second node is refused with null and
    // leaves the first run untouched.
    EXPECT_EQ(other->runAction(move), nullptr);
    steps(2, 0.25f);
    EXPECT_EQ(node->getPositionX(), 10.0f);
    EXPECT_EQ(other->getPositionX(), 0.0f);
    // Once finished, the same object starts afresh, here on another node and from that node's
    // position.
    EXPECT_EQ(other->runAction(move), move);
    steps(2, 0.25f);
    EXPECT_EQ(other->getPositionX(), 10.0f);
    // Gives back the reference taken at the top of the test.
    move->release();
}

}  // namespace
