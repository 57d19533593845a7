#pragma once

#include <memory>
#include <string>

#include "engine/render/GlContextAttributes.h"
#include "engine/render/Renderer.h"

namespace engine {
class EglOffscreenContext;
class SdlGlWindow;
}  // namespace engine

namespace quillmoor {

// The renderer the player draws with and what it draws into: a window, an offscreen GL context, or nothing
// (the null back end) when no GL context can be had.
class RenderHost {
  public:
    static std::unique_ptr<RenderHost> createWindow(int widthPx, int heightPx,
                                                    const engine::GlContextAttributes& attributes,
                                                    std::string* error);
    // Offscreen GL when possible, else the null renderer; never fails.
    // Without `drawPixels` (nothing will read the frames) the null renderer, which is much cheaper.
    static std::unique_ptr<RenderHost> createHeadless(std::string* note, bool drawPixels = true);
    ~RenderHost();

    engine::Renderer& renderer() { return *renderer_; }
    engine::SdlGlWindow* window() const { return window_.get(); }
    // Shows the finished frame (window only).
    void present();
    // Writes the last finished frame as a PNG; false when the back end draws no pixels or the write fails.
    bool writeScreenshot(const std::string& path);

  private:
    RenderHost() = default;

    std::unique_ptr<engine::SdlGlWindow> window_;
    std::unique_ptr<engine::EglOffscreenContext> offscreen_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace quillmoor
