/*
 * Compares four eased moves with expected positions at quarter-second steps. Each table row wraps
 * the same one-second move from 0 to 1, so the sampled x is the eased time itself. The shared
 * Director is stepped by hand, so the samples do not depend on real time.
 */
#include <gtest/gtest.h>

#include "engine/actions/Easing.h"
#include "engine/actions/TransformActions.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using namespace engine;

class EasingTest : public enginetest::EngineTest {};

// Runs `make(move)` on a node moving x from 0 to 1 over 1 s and samples x at each quarter.
template <typename Make>
std::vector<float> sample(enginetest::EngineTest& test, Make make) {
    Scene* scene = Director::getInstance()->getRunningScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(make(MoveTo::create(1.0f, Vec2(1, 0))));
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        // Stepping comes before reading, so the samples fall at 0.25, 0.5, 0.75 and 1 s, and the
        // start is not sampled.
        Director::getInstance()->step(0.25f);
        xs.push_back(node->getPositionX());
    }
    return xs;
}

TEST_F(EasingTest, CurvesAtSamplePoints) {
    runScene();
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*(FiniteTimeAction*)> wrap;
        std::vector<float> expected;
    };
    // At t = 0.25, ease in squares it to 0.0625, ease out takes the root, 0.5, and ease in-out
    // gives (2t)^2 / 2 = 0.125.
    const Case cases[] = {
        {"ease in rate 2",
         [](FiniteTimeAction* a) { return EaseIn::create(a, 2); },
         {0.0625f, 0.25f, 0.5625f, 1}},
        {"ease out rate 2",
         [](FiniteTimeAction* a) { return EaseOut::create(a, 2); },
         {0.5f, 0.70710678f, 0.8660254f, 1}},
        {"ease in-out rate 2",
         [](FiniteTimeAction* a) { return EaseInOut::create(a, 2); },
         {0.125f, 0.5f, 0.875f, 1}},
        // 3t^2 - 2t^3
        {"cubic Bezier 0,0,1,1",
         [](FiniteTimeAction* a) { return EaseCubicBezier::create(a, 0, 0, 1, 1); },
         {0.15625f, 0.5f, 0.84375f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> xs = sample(*this, c.wrap);
        ASSERT_EQ(xs.size(), c.expected.size());
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], c.expected[i], 1e-5f) << "sample " << i;
        // The end gets no tolerance, since a finished move must rest exactly on its target.
        EXPECT_EQ(xs.back(), 1.0f);
    }
}

}  // namespace
