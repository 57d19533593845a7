/*
 * Tests the scene tree's base node: transforms, child order, drawing order, visibility, hit tests
 * through clipping ancestors, inherited colour and opacity, and lookup by tag or name. The trees
 * are small and built by hand, and their state is queried directly, without running a director
 * frame. Points passed to hitTest are in world space, so a result depends on the transforms of the
 * whole parent chain as well as on the clipping nodes in it. Drawing order is observed through
 * nodes that log their names when visited.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/render/null/NullRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderContext.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

class NodeTest : public enginetest::EngineTest {};

// The tolerance absorbs float rounding, such as a cosine of 90 degrees that is not exactly 0. A
// failure is reported at the lines here, not at the caller's.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// Rejects infinities as well as NaN, in any of the six matrix entries.
bool finite(const engine::AffineTransform& t) {
    for (float v : {t.a, t.b, t.c, t.d, t.tx, t.ty}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

TEST_F(NodeTest, TransformPlacesAnchorAtPositionThenScalesAndTurnsClockwise) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(10, 10);
    parent->addChild(node);

    // Half of 40 x 20 is (20, 10), which lands on the node's position plus the parent's: (10 +
    // 100, 10 + 50).
    expectNear(node->convertToWorldSpace(Vec2(20, 10)), Vec2(110, 60));  // the anchor
    node->setScale(2.0f);
    // The corner is (20, 10) away from the anchor, doubled to (40, 20) and added to (110, 60).
    expectNear(node->convertToWorldSpace(Vec2(40, 20)), Vec2(150, 80));
    node->setScale(1.0f);
    node->setRotation(90);  // clockwise: +x turns to -y
    expectNear(node->convertToWorldSpace(Vec2(30, 10)), Vec2(110, 50));
    expectNear(node->convertToNodeSpace(Vec2(110, 50)), Vec2(30, 10));
    expectNear(node->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(110, 60));
    expectNear(node->convertToNodeSpaceAR(Vec2(110, 60)), Vec2(0, 0));

    // The box is in the parent's space, not the world's: turned by 90 degrees, 40 x 20 becomes 20
    // x 40 around the position (10, 10).
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-4f);
    EXPECT_NEAR(box.size.height, 40, 1e-4f);
    expectNear(box.origin, Vec2(0, -10));
    // These two points tell the turned shape from the unturned one. The node now covers x 100..120
    // and y 40..80 in the world; before the turn it covered x 90..130 and y 50..70, which would
    // reverse both answers.
    EXPECT_TRUE(node->hitTest(Vec2(110, 75)));
    EXPECT_FALSE(node->hitTest(Vec2(125, 60)));
}

TEST_F(NodeTest, SmallestPositiveScaleGivesNoNaN) {
    Node* parent = Node::create();
    parent->setPosition(30, 40);
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setRotation(30);
    parent->addChild(node);
    Node* child = Node::create();
    child->setContentSize({10, 10});
    node->addChild(child);

    // FLT_MIN is above zero, but its square underflows to 0 in float, so a determinant test on the
    // scale alone would not protect an inverse. The mixed pairs flatten a single axis, and the
    // last pair has no inverse at all.
    for (auto [sx, sy] : {std::pair{FLT_MIN, FLT_MIN}, {FLT_MIN, 1.0f}, {1.0f, FLT_MIN}, {0.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << sx << " x " << sy);
        node->setScale(sx, sy);
        EXPECT_TRUE(finite(node->getNodeToWorldTransform()));
        EXPECT_TRUE(finite(node->getWorldToNodeTransform()));
        EXPECT_TRUE(finite(child->getWorldToNodeTransform()));
        Vec2 local = child->convertToNodeSpace(Vec2(35, 45));
        EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
        Vec2 world = child->convertToWorldSpace(Vec2(5, 5));
        EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
        Rect box = node->getBoundingBox();
        EXPECT_TRUE(std::isfinite(box.origin.x) && std::isfinite(box.size.width));
        // At full scale (35, 45) lies inside the node. It is off both rotated axes through the
        // anchor, so it must miss whether the node is flattened to a line or to a point.
        EXPECT_FALSE(node->hitTest(Vec2(35, 45)));
        EXPECT_FALSE(child->hitTest(Vec2(35, 45)));
        // With only one axis flattened, the anchor still lies on the remaining line, so nothing is
        // claimed about it in those cases.
        if (sx == sy) {
            EXPECT_FALSE(node->hitTest(Vec2(30, 40)));  // collapsed to a point: not even its anchor
        }
    }
    // The node must recover fully, with nothing left over from the collapsed transforms.
    node->setScale(1.0f);
    EXPECT_TRUE(node->hitTest(Vec2(30, 40)));
}

TEST_F(NodeTest, EqualZOrdersKeepInsertionOrderAndReorderMovesBehindPeers) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -2);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, a, c}));
    // The z order stays 1, yet a moves after c, as if it had just been added. Later in the list
    // means drawn later, on top of its peers.
    parent->reorderChild(a, 1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, c, a}));
    b->setLocalZOrder(5);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, c, a, b}));
}

TEST_F(NodeTest, VisitDrawsByZOrderAroundTheParentAndSkipsHiddenSubtrees) {
    struct Recorder : Node {
        // Points at the test's local vector, so it must be set before the node is visited.
        std::vector<std::string>* order = nullptr;
        void draw(engine::RenderContext&) override { order->push_back(getName()); }
    };
    std::vector<std::string> order;
    auto make = [&](const char* name) {
        auto* node = engine::createInitialized<Recorder>();
        node->order = &order;
        node->setName(name);
        return node;
    };
    auto* root = make("root");
    root->addChild(make("front"), 2);
    root->addChild(make("back"), -1);
    auto* hidden = make("hidden");
    hidden->addChild(make("underHidden"));
    hidden->setVisible(false);
    root->addChild(hidden, 0);
    root->addChild(make("middle"), 0);
    engine::NullRenderer renderer;
    engine::RenderContext context{renderer};
    root->visit(context, engine::AffineTransform::identity());
    // Children below z 0 come before their parent, the others after it. "hidden" shares z 0 with
    // "middle" but is skipped along with its visible child.
    EXPECT_EQ(order, (std::vector<std::string>{"back", "root", "middle", "front"}));
}

TEST_F(NodeTest, VisibleUpToRootNeedsEveryAncestorVisible) {
    Node* root = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    root->addChild(parent);
    parent->addChild(child);
    EXPECT_TRUE(child->isVisibleUpToRoot());
    root->setVisible(false);
    // isVisible reports only the node's own flag, which hiding the root leaves unchanged.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleUpToRoot());
    EXPECT_FALSE(parent->isVisibleUpToRoot());
    root->setVisible(true);
    child->setVisible(false);
    EXPECT_FALSE(child->isVisibleUpToRoot());
    EXPECT_TRUE(parent->isVisibleUpToRoot());
}

// A 200 x 200 node at the origin inside the clipper.
Node* contentIn(Node* clipper) {
    // The content moves with the clipper, so points chosen inside it can miss only because of
    // clipping. The clipper holds the node; the returned pointer is just for queries.
    Node* content = Node::create();
    content->setContentSize({200, 200});
    clipper->addChild(content);
    return content;
}

TEST_F(NodeTest, HitTestsFollowTheStencilsShapeInvertedOrNot) {
    engine::DrawNode* circle = engine::DrawNode::create();
    circle->drawSolidCircle(Vec2(), 50, 32, engine::Color4F(0, 0, 0, 1));
    circle->setPosition(100, 100);
    engine::ClippingNode* clip = engine::ClippingNode::create(circle);
    Node* content = contentIn(clip);
    const Vec2 centre(100, 100);
    const Vec2 corner(140, 140);  // inside the circle's bounding box, outside the circle
    const Vec2 far(190, 190);

    EXPECT_TRUE(content->hitTest(centre));
    // (140, 140) is about 56.6 from the centre, beyond the radius of 50, though the bounding box
    // reaches 150.
    EXPECT_FALSE(content->hitTest(corner));
    EXPECT_FALSE(content->hitTest(far));
    EXPECT_TRUE(clip->isShownAt(far)) << "its stencil clips its children, not itself";

    clip->setInverted(true);  // a hole where the circle is
    EXPECT_FALSE(content->hitTest(centre));
    EXPECT_TRUE(content->hitTest(corner));
    EXPECT_TRUE(content->hitTest(far));

    // The stencil is drawn in the clipping node's space, with its own transform.
    clip->setInverted(false);
    // Doubling the radius to 100 brings the corner inside, at the same distance of 56.6.
    circle->setScale(2);
    EXPECT_TRUE(content->hitTest(corner));
    clip->setPosition(50, 0);  // the circle now spans x 50..250 around (150, 100)
    // The content now spans x 50..250, so both points lie within it and the circle decides: (60,
    // 190) is about 127 from the centre (150, 100), while (150, 190) is 90 away.
    EXPECT_FALSE(content->hitTest(Vec2(60, 190)));
    EXPECT_TRUE(content->hitTest(Vec2(150, 190)));
    circle->setVisible(false);  // draws nothing: shows nothing
    EXPECT_FALSE(content->hitTest(Vec2(150, 100)));
    clip->setStencil(nullptr);  // no stencil: no clipping
    EXPECT_TRUE(content->hitTest(Vec2(240, 190)));
}

TEST_F(NodeTest, AStencilOfNodesCountsTheirContentRectangles) {
    Node* stencil = Node::create();
    Node* left = Node::create();
    left->setContentSize({50, 200});
    Node* right = Node::create();
    right->setContentSize({50, 200});
    right->setPosition(150, 0);
    stencil->addChild(left);
    stencil->addChild(right);
    Node* content = contentIn(engine::ClippingNode::create(stencil));
    EXPECT_TRUE(content->hitTest(Vec2(25, 100)));
    // The gap between x 50 and 150 misses, so the rectangles are tested one by one rather than as
    // a joint bounding box.
    EXPECT_FALSE(content->hitTest(Vec2(100, 100)));
    EXPECT_TRUE(content->hitTest(Vec2(175, 100)));
}

TEST_F(NodeTest, HitTestsAskEveryClippingAncestor) {
    engine::ClippingRectangleNode* outer = engine::ClippingRectangleNode::create(Rect(0, 0, 100, 200));
    Node* middle = Node::create();
    middle->setPosition(10, 0);
    outer->addChild(middle);
    engine::ClippingRectangleNode* inner = engine::ClippingRectangleNode::create(Rect(0, 0, 200, 50));
    middle->addChild(inner);
    // In the world the outer rectangle covers x 0..100, while the inner one covers x 10..210 and y
    // 0..50. The content starts at x = 10 too, so the points below fail for one reason at a time.
    Node* content = contentIn(inner);

    EXPECT_TRUE(content->hitTest(Vec2(50, 25)));
    EXPECT_FALSE(content->hitTest(Vec2(50, 100))) << "above the inner rectangle";
    EXPECT_FALSE(content->hitTest(Vec2(150, 25))) << "right of the outer rectangle";
    EXPECT_FALSE(content->hitTest(Vec2(5, 25))) << "left of the content, which its parent moved";
    outer->setScale(2);  // the rectangle follows its node's transform
    // The outer rectangle now reaches x = 200, and the nodes below it are scaled as well: the
    // content starts at x = 20 and the inner rectangle ends at y = 100.
    EXPECT_TRUE(content->hitTest(Vec2(150, 25)));
    outer->setScale(1);
    outer->setClippingEnabled(false);
    EXPECT_TRUE(content->hitTest(Vec2(150, 25)));
    // With the outer clip off, the inner one still applies and cuts at y = 50.
    EXPECT_FALSE(content->hitTest(Vec2(150, 100)));
}

TEST_F(NodeTest, ColorAndOpacityCascadeToChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    // 128 * 128 / 255 is about 64: the displayed value is the product of the parent's and the
    // node's own.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{255, 0, 128}));
    Node* late = Node::create();
    parent->addChild(late);
    // A child added after the change takes on the parent's opacity too, here with its own still at
    // full.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    // Switching the cascade off updates existing children at once. Their own opacity was never
    // altered, so the displayed value returns to 128.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getOpacity(), 128);
}

TEST_F(NodeTest, RecursiveFindPrefersDirectChildrenAtEveryLevel) {
    Node* root = Node::create();
    Node* first = Node::create();
    Node* grandchild = Node::create();
    grandchild->setTag(7);
    grandchild->setName("x");
    first->addChild(grandchild);
    root->addChild(first);
    Node* second = Node::create();
    second->setTag(7);
    second->setName("x");
    root->addChild(second);
    // The grandchild comes earlier in a depth-first walk, but a node's direct children are all
    // compared before any of them is searched, so second wins.
    EXPECT_EQ(root->findChildByTagRecursive(7), second);
    EXPECT_EQ(root->findChildByNameRecursive("x"), second);
    EXPECT_EQ(first->findChildByTagRecursive(7), grandchild);
    EXPECT_EQ(root->findChildByTagRecursive(8), nullptr);
    EXPECT_EQ(root->getChildByTag(7), second);
}

TEST_F(NodeTest, AddChildWithTagAndRemoveByTag) {
    Node* root = Node::create();
    Node* child = Node::create();
    root->addChild(child, 3, 42);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_EQ(child->getLocalZOrder(), 3);
    EXPECT_EQ(root->getChildByTag(42), child);
    // Neither a duplicate entry nor a move results: the count stays at 1.
    root->addChild(child, 0);  // already has a parent: ignored
    EXPECT_EQ(root->getChildrenCount(), 1u);
    // The tree may have held the last reference, so child is not used after this.
    root->removeChildByTag(42);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

}  // namespace
