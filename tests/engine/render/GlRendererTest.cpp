/*
 * Draws small scenes with the real renderer into an offscreen context, reads the frame back and
 * compares single pixels with the expected colours. One context and one renderer serve the whole
 * suite, so a test has to undo its scissors and stencils and destroy its textures. A test opens a
 * frame with begin() or beginFrame(), draws with quad(), and closes it with finish(), which ends
 * the frame before reading it. Sample points lie well inside or outside the shapes, so rounding at
 * their edges does not matter.
 */
#include "engine/render/gl/GlRenderer.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/gl/EglOffscreenContext.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {
namespace {

// Heap bytes in use, the driver's included: the sanitizer's count where it replaces malloc, else glibc's.
size_t heapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // mallinfo2() counts in size_t, so the number does not wrap on a large heap as the int fields
    // of mallinfo() would.
    return mallinfo2().uordblks;
#endif
}

// World points map 1:1 to pixels; the frame is 100 x 100 with y up, so point (x, y) is image row 99 - y.
class GlRendererTest : public testing::Test {
  protected:
    // The context comes first because the renderer's GL calls need one. Both are held as raw
    // pointers after release(), so TearDownTestSuite() has to delete them.
    static void SetUpTestSuite() {
        std::string error;
        context_ = EglOffscreenContext::create(&error).release();
        ASSERT_NE(context_, nullptr) << error;
        renderer_ = GlRenderer::create(GlRenderer::Screen::Offscreen).release();
        ASSERT_NE(renderer_, nullptr);
    }
    static void TearDownTestSuite() {
        // Deleted before the context, which must still exist while the renderer frees its GL
        // objects.
        delete renderer_;
        delete context_;
    }

    void begin(Color4F clear = {0, 0, 0, 1}) { renderer_->beginFrame(100, 100, Rect(0, 0, 100, 100), clear); }

    static void quad(Rect r, Color4B color, TextureId texture = 0,
                     BlendFunc blend = BlendFunc::Premultiplied) {
        // v is 0 at the top edge and 1 at the bottom, so the first row of a texture appears at the
        // top although y points up. The two triangles share the edge between vertices 1 and 2.
        const Vertex v[4] = {{r.minX(), r.minY(), 0, 1, color},
                             {r.maxX(), r.minY(), 1, 1, color},
                             {r.minX(), r.maxY(), 0, 0, color},
                             {r.maxX(), r.maxY(), 1, 0, color}};
        const uint16_t i[6] = {0, 1, 2, 2, 1, 3};
        renderer_->drawTriangles(texture, v, i, blend);
    }

    // Image rows run from the top, so y is flipped. In a frame of 100 x 100, (15, 35) is row 64
    // and starts at byte (64 * 100 + 15) * 4 = 25660. The point must lie inside the image; nothing
    // checks it here.
    static Color4B pixel(const Image& image, float x, float y) {
        const int px = static_cast<int>(x);
        const int row = image.height - 1 - static_cast<int>(y);
        const uint8_t* p = &image.rgba[(static_cast<size_t>(row) * image.width + px) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // Compares red, green and blue only, with some room for rounding in the driver. Alpha is left
    // out.
    static void expectColor(const Image& image, float x, float y, Color4B expected, int tolerance = 3) {
        Color4B got = pixel(image, x, y);
        EXPECT_NEAR(got.r, expected.r, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, expected.g, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, expected.b, tolerance) << "at " << x << "," << y;
    }

    Image finish() {
        renderer_->endFrame();
        return renderer_->readFrame();
    }

    static inline EglOffscreenContext* context_ = nullptr;
    static inline GlRenderer* renderer_ = nullptr;
};

constexpr Color4B red{255, 0, 0, 255};
constexpr Color4B green{0, 255, 0, 255};
constexpr Color4B blue{0, 0, 255, 255};
constexpr Color4B black{0, 0, 0, 255};

TEST_F(GlRendererTest, FrameIsClearedAndQuadsLandWhereTheirWorldPointsAre) {
    begin({0, 0, 1, 1});
    // Covers x from 10 to 30 and y from 10 to 40. With y upside down it would cover 60 to 90 and
    // miss the first sample, and with width and height swapped the sample at (35, 15) would turn
    // red.
    quad(Rect(10, 10, 20, 30), red);
    Image frame = finish();
    ASSERT_EQ(frame.width, 100);
    ASSERT_EQ(frame.height, 100);
    expectColor(frame, 15, 35, red);
    expectColor(frame, 15, 45, blue);
    expectColor(frame, 35, 15, blue);
    expectColor(frame, 5, 5, blue);
}

TEST_F(GlRendererTest, ViewRectangleIsStretchedOverTheFramebuffer) {
    // The view runs from 50 to 100 on both axes and fills 100 pixels, a scale of 2. The quad from
    // 50 to 75 therefore ends at pixel 50, between the samples at 45 and 55.
    renderer_->beginFrame(100, 100, Rect(50, 50, 50, 50), {0, 0, 0, 1});
    quad(Rect(50, 50, 25, 25), green);
    Image frame = finish();
    expectColor(frame, 10, 10, green);
    expectColor(frame, 45, 45, green);
    expectColor(frame, 55, 55, black);
}

TEST_F(GlRendererTest, TextureRowsAreTopToBottomAndBlendPremultipliedOrAdditive) {
    // 1 x 2 texture: top texel red, bottom texel half-transparent green (premultiplied).
    const uint8_t texels[] = {255, 0, 0, 255, 0, 128, 0, 128};
    TextureId texture = renderer_->createTexture(1, 2, texels);
    ASSERT_NE(texture, 0u);
    begin({0, 0, 1, 1});
    quad(Rect(0, 0, 40, 40), Color4B{255, 255, 255, 255}, texture);
    quad(Rect(60, 0, 40, 40), Color4B{255, 0, 0, 255}, 0, BlendFunc::Additive);
    Image frame = finish();
    expectColor(frame, 20, 35, red);
    // Premultiplied blending adds the texel to what is left of the background: green 128, and blue
    // 255 * (1 - 128 / 255) = 127.
    expectColor(frame, 20, 5, Color4B{0, 128, 127, 255});
    // Additive blending keeps the whole background, so red on blue gives both at 255.
    expectColor(frame, 80, 20, Color4B{255, 0, 255, 255});
    renderer_->destroyTexture(texture);
}

TEST_F(GlRendererTest, ScissorsNestAsIntersections) {
    begin();
    renderer_->pushScissor(Rect(10, 10, 50, 50));
    // 10 to 60 cut with 30 to 80 leaves 30 to 60. The samples at (20, 45) and (65, 65) each lie in
    // only one of the two rectangles and must stay black.
    renderer_->pushScissor(Rect(30, 30, 50, 50));
    quad(Rect(0, 0, 100, 100), red);
    renderer_->popScissor();
    // After one pop the outer rectangle applies again, so only the part of this quad from 10 to 20
    // is drawn.
    quad(Rect(0, 0, 20, 20), green);
    renderer_->popScissor();
    quad(Rect(90, 90, 10, 10), blue);
    Image frame = finish();
    expectColor(frame, 45, 45, red);
    expectColor(frame, 20, 45, black);
    expectColor(frame, 65, 65, black);
    expectColor(frame, 15, 15, green);
    expectColor(frame, 5, 5, black);
    expectColor(frame, 95, 95, blue);
}

TEST_F(GlRendererTest, StencilShowsContentInsideTheMaskOrOutsideWhenInverted) {
    struct Case {
        bool inverted;
        Color4B inside;
        Color4B outside;
    };
    // The same scene twice: inverting the mask swaps the place where the red content shows.
    for (const Case& c : {Case{false, red, black}, Case{true, black, red}}) {
        begin();
        renderer_->beginStencilMask(c.inverted, 1.0f);
        // The mask quad only shapes the stencil. In the inverted case its area must be black in
        // the end, not white.
        quad(Rect(40, 40, 20, 20), Color4B{255, 255, 255, 255});
        renderer_->beginStencilContent();
        quad(Rect(0, 0, 100, 100), red);
        renderer_->endStencil();
        quad(Rect(0, 0, 10, 10), green);  // after the clip: draws everywhere again
        Image frame = finish();
        expectColor(frame, 50, 50, c.inside);
        expectColor(frame, 20, 20, c.outside);
        expectColor(frame, 5, 5, green);
    }
}

TEST_F(GlRendererTest, StencilAlphaThresholdDropsTransparentTexelsFromTheMask) {
    // Top texel opaque, bottom texel transparent: with a threshold only the top half shapes the mask.
    const uint8_t texels[] = {255, 255, 255, 255, 0, 0, 0, 0};
    TextureId texture = renderer_->createTexture(1, 2, texels);
    // A threshold below 1 drops texels whose alpha is too low; at 1 the whole quad counts,
    // transparent texels included.
    for (float threshold : {0.05f, 1.0f}) {
        begin();
        renderer_->beginStencilMask(false, threshold);
        quad(Rect(0, 0, 100, 100), Color4B{255, 255, 255, 255}, texture);
        renderer_->beginStencilContent();
        quad(Rect(0, 0, 100, 100), red);
        renderer_->endStencil();
        Image frame = finish();
        expectColor(frame, 50, 80, red);
        expectColor(frame, 50, 20, threshold < 1 ? black : red);
    }
    renderer_->destroyTexture(texture);
}

TEST_F(GlRendererTest, NestedStencilsIntersectIncludingAnInvertedHoleInAPlainClip) {
    begin();
    renderer_->beginStencilMask(false, 1.0f);
    quad(Rect(20, 20, 60, 60), Color4B{});
    renderer_->beginStencilContent();
    // The second mask opens inside the content of the first. What passes is inside 20 to 80 and
    // outside 40 to 60.
    renderer_->beginStencilMask(true, 1.0f);
    quad(Rect(40, 40, 20, 20), Color4B{});
    renderer_->beginStencilContent();
    quad(Rect(0, 0, 100, 100), red);
    renderer_->endStencil();
    quad(Rect(45, 45, 10, 10), green);  // inside the outer clip, the hole no longer applies
    renderer_->endStencil();
    Image frame = finish();
    expectColor(frame, 30, 30, red);
    expectColor(frame, 50, 50, green);
    // In the hole but beside the green quad, which covers 45 to 55: the red was kept out here and
    // nothing was drawn later.
    expectColor(frame, 42, 42, black);
    expectColor(frame, 10, 10, black);
}

TEST_F(GlRendererTest, RenderTargetTextureIsReadyAtOnceMidFrameWithItsBottomRowFirst) {
    RenderTargetId target = renderer_->createRenderTarget(10, 10);
    ASSERT_NE(target, 0u);
    begin({0, 0, 1, 1});
    quad(Rect(0, 0, 100, 50), green);
    // Left active across the render target, so that endRenderTarget() has to bring the frame's own
    // scissor back for the pop.
    renderer_->pushScissor(Rect(0, 0, 50, 50));
    // Top half of the target's view red, bottom half transparent.
    renderer_->beginRenderTarget(target, Rect(0, 0, 10, 10), {0, 0, 0, 0});
    quad(Rect(0, 5, 10, 5), red);
    renderer_->endRenderTarget();
    renderer_->popScissor();
    // Drawn with its first row at the quad's top (v = 0), the target's bottom shows on top: upside down.
    quad(Rect(60, 60, 40, 40), Color4B{255, 255, 255, 255}, renderer_->renderTargetTexture(target));
    Image frame = finish();
    // y = 70 is a quarter of the way up the quad, so v is 0.75. That falls in the later rows of
    // the target, its red upper half.
    expectColor(frame, 80, 70, red);
    // v is 0.25 here, in the transparent lower half, so the blue background shows through.
    expectColor(frame, 80, 90, blue);
    expectColor(frame, 75, 25, green);  // the scissor came back and was popped: outside it still drew
    renderer_->destroyRenderTarget(target);
    // A destroyed target no longer has a texture; its id gives 0.
    EXPECT_EQ(renderer_->renderTargetTexture(target), 0u);
}

TEST_F(GlRendererTest, BatchesConsecutiveDrawsOfOneTextureAndBlend) {
    begin();
    for (int i = 0; i < 300; ++i)
        quad(Rect(static_cast<float>(i % 100), 0, 1, 1), red);
    quad(Rect(0, 0, 1, 1), red, 0, BlendFunc::Additive);
    renderer_->endFrame();
    // The 300 red quads share texture and blend and go out as one draw call. The additive quad
    // cannot join them and makes the second.
    EXPECT_EQ(renderer_->drawCallsThisFrame(), 2);
}

// Nothing swaps an offscreen frame: unless each frame is done when it ends, the driver queues every frame's
// commands and vertex data, and a long headless run grows without bound.
TEST_F(GlRendererTest, OffscreenFramesOneAfterAnotherHoldNoMoreMemoryThanTheFirstFew) {
    const auto drawFrames = [this](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            begin();
            // Alternate blends, so that every quad is a draw call of its own.
            for (int i = 0; i < 40; ++i) {
                quad(Rect(static_cast<float>(i), 0, 50, 50), red, 0,
                     i % 2 ? BlendFunc::Additive : BlendFunc::Premultiplied);
            }
            renderer_->endFrame();
        }
    };
    // The first frames let buffers and driver caches grow to their working size, so that only
    // lasting growth is measured after them.
    drawFrames(20);
    const size_t settled = heapBytesInUse();
    drawFrames(200);
    // Spread over 200 frames, the allowance is 10,000 bytes a frame, for frames of 40 draw calls
    // each.
    EXPECT_LT(heapBytesInUse(), settled + 2'000'000) << "held after 20 frames: " << settled;
}

TEST_F(GlRendererTest, RejectsTexturesWithTooFewPixels) {
    const uint8_t texels[4] = {};
    // 2 x 2 pixels need 16 bytes and only 4 are given. The id 0 stands for failure, for render
    // targets as well.
    EXPECT_EQ(renderer_->createTexture(2, 2, texels), 0u);
    EXPECT_EQ(renderer_->createTexture(0, 2, {}), 0u);
    EXPECT_EQ(renderer_->createRenderTarget(0, 5), 0u);
}

}  // namespace
}  // namespace engine
