/*
 * Injects touches into the director and checks which listeners hear them and in what order. Each
 * listener is tied to a node, and the node's place in the drawing order decides its turn: the
 * topmost is asked first. Claiming a touch in began brings the later phases; swallowing a claimed
 * touch keeps it from the listeners below. The helpers build named listeners that write to one
 * log, and the tests step the director before they read it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TouchDispatcher.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using engine::Node;
using engine::Touch;
using engine::TouchListener;
using engine::Vec2;
using Strings = std::vector<std::string>;

class TouchTest : public enginetest::EngineTest {
  protected:
    // A full-screen node whose listener logs "<name>.<phase>" and claims began when `claims` is set.
    TouchListener* listen(Node* node, const std::string& name, bool claims, bool swallows) {
        auto* listener = TouchListener::create();
        // The name and the claim flag are captured by value because the callbacks outlive this
        // call. The log is reached through this, so it has to live as long as the listeners are in
        // use.
        listener->onTouchBegan = [this, name, claims](const Touch&) {
            log.push_back(name + ".began");
            return claims;
        };
        listener->onTouchMoved = [this, name](const Touch&) { log.push_back(name + ".moved"); };
        listener->onTouchEnded = [this, name](const Touch&) { log.push_back(name + ".ended"); };
        listener->onTouchCancelled = [this, name](const Touch&) { log.push_back(name + ".cancelled"); };
        listener->setSwallowTouches(swallows);
        director().getTouchDispatcher()->addListener(listener, node);
        return listener;
    }

    Node* addNode(Node* parent, int z) {
        Node* node = Node::create();
        node->setContentSize({100, 100});
        parent->addChild(node, z);
        return node;
    }

    void tap(Vec2 at = Vec2(10, 10)) {
        director().injectTouchBegan(1, at);
        // The one-unit move makes sure that a claimed touch passes through all three phases.
        director().injectTouchMoved(1, at + Vec2(1, 0));
        director().injectTouchEnded(1, at + Vec2(1, 0));
        director().step(0.016f);
    }

    Strings began() const {
        Strings only;
        for (const auto& entry : log) {
            // The 6 is the length of ".began", so only the bare name is kept.
            if (entry.ends_with(".began"))
                only.push_back(entry.substr(0, entry.size() - 6));
        }
        return only;
    }

    Strings log;
};

TEST_F(TouchTest, PriorityFollowsDrawingOrderAcrossZOrdersAndDepth) {
    engine::Scene* scene = runScene();
    // Drawing order: back, behindParent (below z 0 draws before its parent), parent, deep, deeper, sibling,
    // front.
    Node* back = addNode(scene, -1);
    Node* parent = addNode(scene, 0);
    Node* behindParent = addNode(parent, -5);
    Node* deep = addNode(parent, 3);
    Node* deeper = addNode(deep, 0);
    Node* front = addNode(scene, 10);
    Node* sibling = addNode(scene, 0);  // same z as parent, added later: drawn after parent's subtree
    for (auto [node, name] : {std::pair{back, "back"},
                              {parent, "parent"},
                              {behindParent, "behindParent"},
                              {deep, "deep"},
                              {deeper, "deeper"},
                              {front, "front"},
                              {sibling, "sibling"}}) {
        // No listener claims or swallows, so the touch travels on to all seven. They are
        // registered in another order than they are drawn, so the expected result can come only
        // from the tree.
        listen(node, name, false, false);
    }
    tap();
    EXPECT_EQ(began(), (Strings{"front", "sibling", "deeper", "deep", "parent", "behindParent", "back"}));
}

TEST_F(TouchTest, SwallowingClaimerStopsLowerListeners) {
    engine::Scene* scene = runScene();
    // The lower listener would claim the touch too, so its absence from the log is due to the
    // swallowing alone.
    listen(addNode(scene, 0), "low", true, false);
    listen(addNode(scene, 1), "high", true, true);
    tap();
    EXPECT_EQ(log, (Strings{"high.began", "high.moved", "high.ended"}));
}

TEST_F(TouchTest, ClaimedButUnswallowedTouchStillReachesLowerListeners) {
    engine::Scene* scene = runScene();
    listen(addNode(scene, 0), "low", true, false);
    listen(addNode(scene, 1), "high", true, false);
    tap();
    // Each phase reaches both claimers, topmost first, before the next phase begins.
    EXPECT_EQ(log,
              (Strings{"high.began", "low.began", "high.moved", "low.moved", "high.ended", "low.ended"}));
}

TEST_F(TouchTest, UnclaimedTouchGetsNoFollowUps) {
    engine::Scene* scene = runScene();
    // The listener is set to swallow but refuses the touch in began, which is enough to end its
    // part in it.
    listen(addNode(scene, 0), "node", false, true);
    tap();
    EXPECT_EQ(log, (Strings{"node.began"}));
}

TEST_F(TouchTest, SwallowFlagCanChangeAfterRegistration) {
    engine::Scene* scene = runScene();
    listen(addNode(scene, 0), "low", true, false);
    TouchListener* high = listen(addNode(scene, 1), "high", true, false);
    // The flag is changed on a listener that is already registered and takes effect at the next
    // touch, in both directions.
    high->setSwallowTouches(true);
    tap();
    EXPECT_EQ(began(), (Strings{"high"}));
    log.clear();
    high->setSwallowTouches(false);
    tap();
    EXPECT_EQ(began(), (Strings{"high", "low"}));
}

TEST_F(TouchTest, InvisibleAndOffStageNodesGetNone) {
    engine::Scene* scene = runScene();
    Node* hiddenParent = addNode(scene, 0);
    hiddenParent->setVisible(false);
    // This node is visible itself; it gets no touch because its parent is hidden.
    listen(addNode(hiddenParent, 0), "underHidden", true, false);
    Node* hidden = addNode(scene, 0);
    hidden->setVisible(false);
    listen(hidden, "hidden", true, false);
    Node* offStage = Node::create();  // never added
    listen(offStage, "offStage", true, false);
    Node* removed = addNode(scene, 0);
    listen(removed, "removed", true, false);
    // Removal would otherwise free the node, and the test wants one that is alive but off stage
    // with a listener attached.
    removed->retain();
    removed->removeFromParent();
    Node* shown = addNode(scene, 0);
    listen(shown, "shown", true, false);
    tap();
    EXPECT_EQ(began(), (Strings{"shown"}));
    removed->release();
}

TEST_F(TouchTest, DispatchOffIgnoresTouchesAndCancelsOnesInProgress) {
    engine::Scene* scene = runScene();
    listen(addNode(scene, 0), "node", true, false);
    director().injectTouchBegan(1, Vec2(5, 5));
    director().step(0.016f);
    // Switching off cancels the touch claimed in the step before. Neither its later end nor the
    // new touch 2 reaches the listener.
    director().setTouchDispatchEnabled(false);
    director().injectTouchEnded(1, Vec2(5, 5));
    director().injectTouchBegan(2, Vec2(5, 5));
    director().step(0.016f);
    EXPECT_EQ(log, (Strings{"node.began", "node.cancelled"}));
}

TEST_F(TouchTest, ListenerRemovingItsNodeDuringBeganIsSafe) {
    engine::Scene* scene = runScene();
    Node* low = addNode(scene, 0);
    listen(low, "low", true, false);
    Node* high = addNode(scene, 1);
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](const Touch&) {
        // Both nodes leave the tree while the dispatcher is still handing out this touch. The
        // lower listener would have logged a began, so an empty log shows that it is passed over
        // once its node has gone. The claim returned afterwards belongs to a listener whose node
        // has left as well.
        high->removeFromParent();
        low->removeFromParent();
        return true;
    };
    director().getTouchDispatcher()->addListener(listener, high);
    tap();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TouchTest, TouchKnowsItsLocationsInNodeSpace) {
    engine::Scene* scene = runScene();
    Node* node = addNode(scene, 0);
    node->setPosition(50, 60);
    Vec2 local;
    Vec2 delta;
    auto* listener = TouchListener::create();
    // Began has to claim the touch, otherwise onTouchMoved would not be called.
    listener->onTouchBegan = [&](const Touch&) { return true; };
    listener->onTouchMoved = [&](const Touch& touch) {
        // With the node at (50, 60), the world point (63, 74) becomes (13, 14).
        local = node->convertTouchToNodeSpace(touch);
        // The delta is measured from the touch's previous location, (60, 70), and does not depend
        // on the node.
        delta = touch.getDelta();
    };
    director().getTouchDispatcher()->addListener(listener, node);
    director().injectTouchBegan(7, Vec2(60, 70));
    director().injectTouchMoved(7, Vec2(63, 74));
    director().step(0.016f);
    EXPECT_EQ(local, Vec2(13, 14));
    EXPECT_EQ(delta, Vec2(3, 4));
}

}  // namespace
