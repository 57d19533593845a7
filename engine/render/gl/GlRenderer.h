#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// The OpenGL ES 3 back end. Needs a current context when created and for every call afterwards.
// Window: frames go to the context's default framebuffer (read the frame back before swapping).
// Offscreen: frames go to a framebuffer object of the frame's size, for contexts without a surface.
// Render targets keep GL's row order: their texture's first row is the bottom of the view, so a sprite shows
// it upright when flipped vertically.
class GlRenderer final : public Renderer {
  public:
    enum class Screen { Window, Offscreen };

    // Null when the context cannot compile the shaders or lacks what the renderer needs.
    static std::unique_ptr<GlRenderer> create(Screen screen);
    ~GlRenderer() override;

    std::string backendName() const override { return "gl"; }
    TextureId createTexture(int widthPx, int heightPx, std::span<const uint8_t> premultipliedRgba) override;
    void destroyTexture(TextureId texture) override;
    void beginFrame(int widthPx, int heightPx, const Rect& viewPoints, Color4F clearColor) override;
    void endFrame() override;
    void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       BlendFunc blend) override;
    void pushScissor(const Rect& worldPoints) override;
    void popScissor() override;
    void beginStencilMask(bool inverted, float alphaThreshold) override;
    void beginStencilContent() override;
    void endStencil() override;
    RenderTargetId createRenderTarget(int widthPx, int heightPx) override;
    TextureId renderTargetTexture(RenderTargetId target) const override;
    void destroyRenderTarget(RenderTargetId target) override;
    void beginRenderTarget(RenderTargetId target, const Rect& viewPoints, Color4F clearColor) override;
    void endRenderTarget() override;
    Image readFrame() override;

    // Draw calls issued to GL since the frame began (after batching).
    int drawCallsThisFrame() const { return drawCalls_; }

  private:
    struct GlTexture {
        GLuint name = 0;
        int width = 0;
        int height = 0;
    };
    struct GlTarget {
        GLuint framebuffer = 0;
        GLuint depthStencil = 0;
        TextureId texture = 0;
        int width = 0;
        int height = 0;
    };
    struct StencilLevel {
        bool inverted = false;
        bool contentStarted = false;
    };
    // Where draws land now: saved and restored around render targets.
    struct Surface {
        GLuint framebuffer = 0;
        int width = 0;
        int height = 0;
        Rect view;
        // Row 0 is the top of the view (the offscreen frame, so it reads back top down).
        bool flipped = false;
        std::vector<Rect> scissors;
        std::vector<StencilLevel> stencils;
    };

    explicit GlRenderer(Screen screen);
    bool initialize();
    void flush();
    void bindSurface();
    void applyScissor();
    void applyStencil();
    void ensureScreenFramebuffer(int widthPx, int heightPx);
    GlTarget makeTarget(int widthPx, int heightPx);
    void releaseTarget(GlTarget& target);

    Screen screen_;
    GLuint program_ = 0;
    GLint projectionScale_ = -1;
    GLint projectionOffset_ = -1;
    GLint alphaThreshold_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;

    std::unordered_map<TextureId, GlTexture> textures_;
    TextureId nextTexture_ = 1;
    GLuint whiteTexture_ = 0;
    std::unordered_map<RenderTargetId, GlTarget> targets_;
    RenderTargetId nextTarget_ = 1;
    GlTarget screenTarget_;

    Surface surface_;
    std::vector<Surface> savedSurfaces_;
    float maskThreshold_ = -1;

    TextureId batchTexture_ = 0;
    BlendFunc batchBlend_ = BlendFunc::Premultiplied;
    std::vector<Vertex> batchVertices_;
    std::vector<uint16_t> batchIndices_;
    int drawCalls_ = 0;
};

}  // namespace engine
