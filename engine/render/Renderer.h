#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// One vertex in world points; the colour is premultiplied (r, g, b already scaled by a).
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color4B color;
};

enum class BlendFunc {
    Premultiplied,  // ONE, ONE_MINUS_SRC_ALPHA
    Additive,       // ONE, ONE
};

using TextureId = uint32_t;       // 0: no texture (a plain white texel)
using RenderTargetId = uint32_t;  // 0: none

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

// What the scene graph draws through. Vertices arrive already transformed to world points; the renderer maps
// the current view rectangle (points) onto its target. Back ends: gl (real pixels) and null (records calls).
class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual std::string backendName() const = 0;
    // Whether textures must bring their pixels; a back end that draws none takes their sizes alone.
    virtual bool drawsPixels() const { return true; }

    // Textures hold premultiplied RGBA pixels, rows top to bottom.
    virtual TextureId createTexture(int widthPx, int heightPx,
                                    std::span<const uint8_t> premultipliedRgba) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    // A frame: framebuffer size in pixels and the rectangle of world points it shows.
    virtual void beginFrame(int widthPx, int heightPx, const Rect& viewPoints, Color4F clearColor) = 0;
    virtual void endFrame() = 0;

    // Triangles (three indices each) of one texture and blend function; consecutive calls may be batched.
    virtual void drawTriangles(TextureId texture, std::span<const Vertex> vertices,
                               std::span<const uint16_t> indices, BlendFunc blend) = 0;

    // Scissor clipping to a rectangle in world points, intersected with any enclosing scissor.
    virtual void pushScissor(const Rect& worldPoints) = 0;
    virtual void popScissor() = 0;

    // Stencil clipping: draws between beginStencilMask and beginStencilContent only shape the mask (texels
    // with alpha above the threshold count); draws after beginStencilContent show inside the mask, or outside
    // it when inverted, until endStencil. Masks nest.
    virtual void beginStencilMask(bool inverted, float alphaThreshold) = 0;
    virtual void beginStencilContent() = 0;
    virtual void endStencil() = 0;

    // Offscreen targets: draws between begin and end land in the target's texture, usable at once afterwards.
    virtual RenderTargetId createRenderTarget(int widthPx, int heightPx) = 0;
    virtual TextureId renderTargetTexture(RenderTargetId target) const = 0;
    virtual void destroyRenderTarget(RenderTargetId target) = 0;
    virtual void beginRenderTarget(RenderTargetId target, const Rect& viewPoints, Color4F clearColor) = 0;
    virtual void endRenderTarget() = 0;

    // The last finished frame's pixels (empty for back ends that draw none).
    virtual Image readFrame() = 0;
};

}  // namespace engine
