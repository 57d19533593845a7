/*
 * Pairs a renderer with the window or offscreen context it draws into. Both factories create the
 * context first and the renderer on top of it, and the destructor goes the other way. A window
 * that cannot be used gives null with an error text, while a headless host falls back to the null
 * renderer and leaves a note.
 */
#include "desktop/RenderHost.h"

#include "engine/render/PngCodec.h"
#include "engine/render/gl/EglOffscreenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/SdlGlWindow.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Texture.h"

namespace quillmoor {

std::unique_ptr<RenderHost> RenderHost::createWindow(int widthPx, int heightPx,
                                                     const engine::GlContextAttributes& attributes,
                                                     std::string* error) {
    // The constructor is private, so make_unique cannot be used here.
    std::unique_ptr<RenderHost> host(new RenderHost);
    host->window_ = engine::SdlGlWindow::create("Quillmoor", widthPx, heightPx, attributes, error);
    if (!host->window_)
        return nullptr;
    host->renderer_ = engine::GlRenderer::create(engine::GlRenderer::Screen::Window);
    if (!host->renderer_) {
        if (error)
            *error = "the window's OpenGL ES context cannot run the renderer";
        return nullptr;
    }
    return host;
}

std::unique_ptr<RenderHost> RenderHost::createHeadless(std::string* note, bool drawPixels) {
    std::unique_ptr<RenderHost> host(new RenderHost);
    if (!drawPixels) {
        host->renderer_ = std::make_unique<engine::NullRenderer>();
        return host;
    }
    std::string error;
    host->offscreen_ = engine::EglOffscreenContext::create(&error);
    if (host->offscreen_) {
        host->renderer_ = engine::GlRenderer::create(engine::GlRenderer::Screen::Offscreen);
        if (!host->renderer_)
            error = "the offscreen context cannot run the renderer";
    }
    // Reached when there is no context and also when the renderer could not run on it; `error`
    // tells which. A context without a renderer is dropped.
    if (!host->renderer_) {
        host->offscreen_.reset();
        host->renderer_ = std::make_unique<engine::NullRenderer>();
        if (note)
            *note = "no offscreen GL (" + error + "): using the null renderer";
    }
    return host;
}

RenderHost::~RenderHost() {
    // Texture resources need a live renderer, and the renderer needs its context, hence the order
    // below. The pointer is null when createWindow gave up halfway.
    if (renderer_)
        engine::Texture::releaseRendererResources(*renderer_);
    renderer_.reset();
    offscreen_.reset();
    window_.reset();
}

void RenderHost::present() {
    if (window_)
        window_->swap();
}

bool RenderHost::writeScreenshot(const std::string& path) {
    engine::Image frame = renderer_->readFrame();
    // An image without width means that the back end drew no pixels.
    if (frame.width <= 0)
        return false;
    // PNG stores straight alpha, while the frame holds colours already multiplied by it.
    engine::unpremultiplyAlpha(frame);
    return engine::writePngFile(frame, path);
}

}  // namespace quillmoor
