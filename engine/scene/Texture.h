#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

// An image the renderer can draw: premultiplied pixels kept on the CPU and uploaded on first use by a
// renderer, or the colour buffer of a render target (which lives only in that renderer). An image file is
// checked and sized when the texture is made, and decoded only when its pixels are first needed: by a
// renderer that draws them, or by pixels().
class Texture : public Ref {
  public:
    // Takes premultiplied pixels; null for an empty image. Autoreleased.
    static Texture* createWithImage(Image premultiplied);
    // A PNG file (straight alpha), premultiplied once decoded; null when it is not a whole PNG. Pixels that
    // then fail to decode are transparent. Autoreleased.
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
    const Image* pixels() const;

    // Drops every upload to this renderer; call before the renderer is destroyed.
    static void releaseRendererResources(Renderer& renderer);

  protected:
    Texture();
    ~Texture() override;

  private:
    void decodePixels() const;

    int width_ = 0;
    int height_ = 0;
    mutable std::optional<Image> pixels_;
    // The file's bytes until they are decoded.
    mutable std::vector<uint8_t> encoded_;
    Renderer* renderer_ = nullptr;
    TextureId id_ = 0;
    RenderTargetId renderTarget_ = 0;
};

}  // namespace engine
