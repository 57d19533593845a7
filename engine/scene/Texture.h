#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

// An image the renderer can draw: premultiplied pixels kept on the CPU and uploaded on first use by a
// renderer, or the colour buffer of a render target (which lives only in that renderer).
class Texture : public Ref {
  public:
    // Takes premultiplied pixels; null for an empty image. Autoreleased.
    static Texture* createWithImage(Image premultiplied);
    // Decodes a PNG file (straight alpha) and premultiplies it; null when unreadable. Autoreleased.
    static Texture* createWithPngFile(const std::string& path);
    // The colour buffer of a render target; the texture destroys the target when it goes. Autoreleased.
    static Texture* createWithRenderTarget(Renderer& renderer, RenderTargetId target, int widthPx,
                                           int heightPx);

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    // The renderer's id for this texture, uploading the pixels the first time; 0 for a render target of
    // another renderer (or one that was released).
    TextureId textureId(Renderer& renderer);
    bool isRenderTarget() const { return renderTarget_ != 0; }
    const Image* pixels() const { return pixels_ ? &*pixels_ : nullptr; }

    // Drops every upload to this renderer; call before the renderer is destroyed.
    static void releaseRendererResources(Renderer& renderer);

  protected:
    Texture();
    ~Texture() override;

  private:
    int width_ = 0;
    int height_ = 0;
    std::optional<Image> pixels_;
    Renderer* renderer_ = nullptr;
    TextureId id_ = 0;
    RenderTargetId renderTarget_ = 0;
};

}  // namespace engine
