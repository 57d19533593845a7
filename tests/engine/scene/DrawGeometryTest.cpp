/*
 * Draws shapes through the OpenGL renderer into an offscreen frame and compares single pixels read
 * back from it. A test fills a DrawGeometry, render() replays it between beginFrame and endFrame
 * on black, and framePixel looks up a world point in the resulting image. The renderer is shared
 * between tests, while the geometry is built afresh in each one.
 */
#include "engine/scene/DrawGeometry.h"

#include <gtest/gtest.h>

#include "tests/engine/scene/GlTestSupport.h"

namespace engine {
namespace {

using test::colorNear;
using test::framePixel;

class DrawGeometryTest : public testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use renderer_
    // without a null check.
    void SetUp() override {
        renderer_ = test::OffscreenGl::instance().renderer();
        ASSERT_NE(renderer_, nullptr) << test::OffscreenGl::instance().error();
    }
    Image render(const DrawGeometry& geometry, const AffineTransform& transform = {}, uint8_t opacity = 255) {
        // 200 x 200 pixels show a view of 100 x 100 points, so a point is two pixels wide: world
        // (20, 15) is read at pixel (40, 170), counted from the top.
        renderer_->beginFrame(200, 200, view_, {0, 0, 0, 1});
        geometry.draw(*renderer_, transform, opacity, BlendFunc::Premultiplied);
        renderer_->endFrame();
        return renderer_->readFrame();
    }

    GlRenderer* renderer_ = nullptr;
    Rect view_{0, 0, 100, 100};
};

constexpr Color4B black{0, 0, 0, 255};

TEST_F(DrawGeometryTest, PrimitivesCoverTheirShapesAndNothingElse) {
    DrawGeometry g;
    // The second point is the opposite corner, not a size: as a size it would stretch the
    // rectangle to x = 40, over the black probe at 35.
    g.drawSolidRect({10, 10}, {30, 20}, {1, 0, 0, 1});
    g.drawDot({70, 20}, 8, {0, 1, 0, 1});
    g.setLineWidth(4);
    g.drawLine({10, 50}, {90, 50}, {0, 0, 1, 1});
    const Vec2 triangle[3] = {{10, 70}, {40, 70}, {10, 95}};
    g.drawSolidPoly(triangle, {1, 1, 0, 1}, 0, {});
    g.drawRect({60, 70}, {90, 95}, {1, 1, 1, 1});
    g.drawCircle({50, 80}, 5, 0, 24, false, {1, 0, 1, 1});
    Image frame = render(g);
    test::keepScreenshot(frame, "draw-geometry.png");

    struct Probe {
        Vec2 at;
        Color4B expected;
    };
    const Probe probes[] = {
        {{20, 15}, {255, 0, 0, 255}},     {{35, 15}, black},  // solid rect and just past it
        {{70, 20}, {0, 255, 0, 255}},     {{70, 30}, black},  // dot of radius 8
        {{50, 51}, {0, 0, 255, 255}},     {{50, 53}, black},  // a line 4 wide: 48..52
        {{15, 75}, {255, 255, 0, 255}},   {{35, 90}, black},  // inside and outside the triangle's slope
        {{60, 80}, {255, 255, 255, 255}}, {{75, 80}, black},  // rectangle outline, hollow
        {{55, 80}, {255, 0, 255, 255}},   {{50, 80}, black},  // circle outline, hollow
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(colorNear(framePixel(frame, view_, p.at), p.expected, 8)) << p.at.x << "," << p.at.y;
}

TEST_F(DrawGeometryTest, TransformAndOpacityApplyAndClearEmptiesIt) {
    DrawGeometry g;
    g.drawSolidRect({0, 0}, {10, 10}, {1, 1, 1, 0.5f});
    Image frame = render(g, AffineTransform{2, 0, 0, 2, 50, 50}, 128);
    // The transform puts the rectangle at 50..70 on both axes; unscaled it would end at 60 and
    // miss this probe. Colour alpha 0.5 times opacity 128/255 is about 0.25, which leaves white on
    // black at 64.
    EXPECT_TRUE(colorNear(framePixel(frame, view_, {65, 65}), {64, 64, 64, 255}, 3));
    EXPECT_TRUE(colorNear(framePixel(frame, view_, {45, 45}), black, 0));
    EXPECT_TRUE(colorNear(framePixel(frame, view_, {75, 75}), black, 0));
    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(colorNear(framePixel(render(g), view_, {65, 65}), black, 0));
}

TEST_F(DrawGeometryTest, DegeneratePrimitivesAddNothing) {
    DrawGeometry g;
    g.drawLine({5, 5}, {5, 5}, {1, 1, 1, 1});
    const Vec2 two[2] = {{0, 0}, {1, 1}};
    // Two points enclose no area, and the border width and colour passed along add no outline
    // either.
    g.drawSolidPoly(two, {1, 1, 1, 1}, 1, {1, 1, 1, 1});
    EXPECT_TRUE(g.empty());
}

}  // namespace
}  // namespace engine
