/*
 * Lays a label's text out at every text or style change and leaves the bitmap stale until
 * texture() is called. relayout() feeds the layout that both the content size and the rasteriser
 * read, while a change of effects skips it and costs only a new bitmap.
 */
#include "engine/scene/LabelContent.h"

#include "engine/scene/AssetPaths.h"

namespace engine {

void LabelContent::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void LabelContent::setStyle(const TextStyle& style) {
    style_ = style;
    relayout();
}

void LabelContent::setEffects(const TextEffects& effects) {
    effects_ = effects;
    rasterDirty_ = true;
}

void LabelContent::relayout() {
    // Finding the font file searches the asset folders: once per font, not on every new text.
    if (style_.fontFile != resolvedFrom_) {
        resolvedFrom_ = style_.fontFile;
        resolvedFont_ = resolveAssetPath(style_.fontFile);
    }
    TextStyle resolved = style_;
    resolved.fontFile = resolvedFont_;
    layout_ = layoutText(text_, resolved);
    rasterDirty_ = true;
}

Texture* LabelContent::texture(float pixelScale) {
    if (rasterDirty_ || pixelScale != rasterScale_) {
        raster_ = rasterizeText(layout_, style_.fontSize, effects_, pixelScale);
        // Moving the image empties only that part of raster_; its offset and sizePoints stay for
        // textureRect(), which therefore describes the last bitmap made here.
        texture_ = raster_.image.width > 0 ? Texture::createWithImage(std::move(raster_.image)) : nullptr;
        rasterScale_ = pixelScale;
        rasterDirty_ = false;
    }
    return texture_.get();
}

}  // namespace engine
