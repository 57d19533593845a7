#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

// A label's text, style and effects: the layout is redone at once on every change (so the content size is
// right straight away, with any renderer or none), the bitmap only when the label is next drawn.
class LabelContent {
  public:
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setStyle(const TextStyle& style);
    const TextStyle& style() const { return style_; }
    void setEffects(const TextEffects& effects);
    const TextEffects& effects() const { return effects_; }

    const TextLayout& layout() const { return layout_; }
    Size contentSize() const { return layout_.contentSize; }
    size_t lineCount() const { return layout_.lines.size(); }

    // The bitmap at pixelScale pixels per point, rasterised when anything changed; null for empty text.
    Texture* texture(float pixelScale);
    // Where the bitmap's bottom-left corner and its size lie in the label's node space.
    Rect textureRect() const { return Rect(raster_.offset, raster_.sizePoints); }

  private:
    void relayout();

    std::string text_;
    TextStyle style_;
    std::string resolvedFrom_;
    std::string resolvedFont_;
    TextEffects effects_;
    TextLayout layout_;
    RasterizedText raster_;
    RefPtr<Texture> texture_;
    float rasterScale_ = 0;
    bool rasterDirty_ = true;
};

}  // namespace engine
