#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/PngCodec.h"
#include "engine/render/gl/EglOffscreenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Texture.h"

namespace engine::test {

// One offscreen GL context and renderer for a whole test program (Mesa's software rasteriser, no display).
class OffscreenGl {
  public:
    static OffscreenGl& instance() {
        static OffscreenGl gl;
        return gl;
    }
    GlRenderer* renderer() { return renderer_.get(); }
    std::string error() const { return error_; }

  private:
    OffscreenGl() {
        context_ = EglOffscreenContext::create(&error_);
        if (context_)
            renderer_ = GlRenderer::create(GlRenderer::Screen::Offscreen);
        if (context_ && !renderer_)
            error_ = "the renderer does not start on the offscreen context";
    }
    ~OffscreenGl() {
        if (renderer_)
            Texture::releaseRendererResources(*renderer_);
    }

    std::unique_ptr<EglOffscreenContext> context_;
    std::unique_ptr<GlRenderer> renderer_;
    std::string error_;
};

// A pixel of a frame read back from the renderer, addressed in world points with y up.
inline Color4B framePixel(const Image& frame, const Rect& view, Vec2 point) {
    const float px = (point.x - view.minX()) / view.size.width * static_cast<float>(frame.width);
    const float py = (view.maxY() - point.y) / view.size.height * static_cast<float>(frame.height);
    const int x = std::clamp(static_cast<int>(px), 0, frame.width - 1);
    const int y = std::clamp(static_cast<int>(py), 0, frame.height - 1);
    const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * frame.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

inline testing::AssertionResult colorNear(Color4B got, Color4B expected, int tolerance) {
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                       << ") expected (" << int(expected.r) << ", " << int(expected.g) << ", "
                                       << int(expected.b) << ") within " << tolerance;
}

// Where a test may leave its frames for a person to look at: $QM_SCREENSHOT_DIR, when set.
inline void keepScreenshot(const Image& frame, const std::string& name) {
    if (const char* dir = std::getenv("QM_SCREENSHOT_DIR"))
        writePngFile(frame, std::string(dir) + "/" + name);
}

}  // namespace engine::test
