/*
 * Holds a picture as PNG bytes, premultiplied pixels or a render target, and gives a renderer an
 * id for it on demand. textureId() decodes when the renderer draws pixels, uploads once, and
 * remembers the renderer with the id. Live textures are also listed in a shared set, through which
 * releaseRendererResources() finds what belongs to a renderer that is about to go.
 */
#include "engine/scene/Texture.h"

#include <fstream>
#include <iterator>
#include <unordered_set>

#include "engine/render/PngCodec.h"

namespace engine {

namespace {

// Never destroyed: textures held by other statics (the cache) unregister during exit.
std::unordered_set<Texture*>& liveTextures() {
    static auto* textures = new std::unordered_set<Texture*>;
    return *textures;
}

}  // namespace

Texture::Texture() {
    liveTextures().insert(this);
}

Texture::~Texture() {
    liveTextures().erase(this);
    if (renderer_) {
        // A render-target texture never sets id_, because its id comes from the renderer on each
        // request, so one branch is enough.
        if (renderTarget_) {
            renderer_->destroyRenderTarget(renderTarget_);
        } else if (id_) {
            renderer_->destroyTexture(id_);
        }
    }
}

Texture* Texture::createWithImage(Image premultiplied) {
    // The buffer must hold exactly four bytes per pixel, 24 for a 2 x 3 image. The cast makes the
    // product size_t, so large sizes do not overflow int.
    if (premultiplied.width <= 0 || premultiplied.height <= 0 ||
        premultiplied.rgba.size() != static_cast<size_t>(premultiplied.width) * premultiplied.height * 4) {
        return nullptr;
    }
    auto* texture = new Texture;
    texture->width_ = premultiplied.width;
    texture->height_ = premultiplied.height;
    texture->pixels_ = std::move(premultiplied);
    texture->autorelease();
    return texture;
}

Texture* Texture::createWithPngFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reading just the size lets frames and sprites be laid out before anything is decoded.
    const std::optional<PngSize> size = readPngSize(bytes);
    if (!size)
        return nullptr;
    auto* texture = new Texture;
    texture->width_ = size->width;
    texture->height_ = size->height;
    texture->encoded_ = std::move(bytes);
    texture->autorelease();
    return texture;
}

void Texture::decodePixels() const {
    if (pixels_ || encoded_.empty())
        return;
    std::optional<Image> image = decodePng(encoded_);
    // Emptied before the result is checked, so a failed decode is not tried again; the transparent
    // image below replaces it.
    encoded_ = {};
    // The decoded size must match the one already reported, since frames may have been computed
    // from it.
    if (!image || image->width != width_ || image->height != height_) {
        image = Image{width_, height_, std::vector<uint8_t>(static_cast<size_t>(width_) * height_ * 4, 0)};
    }
    premultiplyAlpha(*image);
    pixels_ = std::move(*image);
}

const Image* Texture::pixels() const {
    decodePixels();
    return pixels_ ? &*pixels_ : nullptr;
}

Texture* Texture::createWithRenderTarget(Renderer& renderer, RenderTargetId target, int widthPx,
                                         int heightPx) {
    if (!target)
        return nullptr;
    auto* texture = new Texture;
    texture->width_ = widthPx;
    texture->height_ = heightPx;
    texture->renderer_ = &renderer;
    texture->renderTarget_ = target;
    texture->autorelease();
    return texture;
}

TextureId Texture::textureId(Renderer& renderer) {
    if (renderTarget_)
        return renderer_ == &renderer ? renderer.renderTargetTexture(renderTarget_) : 0;
    if (renderer_ == &renderer && id_)
        return id_;
    // For a renderer that draws no pixels the file stays encoded, and createTexture() gets the
    // size with an empty span.
    if (renderer.drawsPixels())
        decodePixels();
    // Reached by a render-target texture whose target has been released.
    if (!pixels_ && encoded_.empty())
        return 0;
    // One upload is kept at a time: use by a second renderer destroys the first one's copy, and
    // going back uploads again.
    if (renderer_ && id_)
        renderer_->destroyTexture(id_);
    renderer_ = &renderer;
    id_ = renderer.createTexture(
        width_, height_, pixels_ ? std::span<const uint8_t>(pixels_->rgba) : std::span<const uint8_t>());
    return id_;
}

void Texture::releaseRendererResources(Renderer& renderer) {
    for (Texture* texture : liveTextures()) {
        if (texture->renderer_ != &renderer)
            continue;
        if (texture->renderTarget_) {
            renderer.destroyRenderTarget(texture->renderTarget_);
            texture->renderTarget_ = 0;
        } else if (texture->id_) {
            renderer.destroyTexture(texture->id_);
        }
        texture->id_ = 0;
        // With renderer_ null, the next textureId() uploads afresh from the pixels or bytes still
        // held, and the destructor leaves the old renderer alone. A render target's picture is
        // lost.
        texture->renderer_ = nullptr;
    }
}

}  // namespace engine
