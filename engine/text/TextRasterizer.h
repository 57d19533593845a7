#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TextEffects {
    Color4B textColor{255, 255, 255, 255};
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 128};
    Vec2 shadowOffset{2, -2};  // points; y up
    bool outline = false;
    Color4B outlineColor{0, 0, 0, 255};
    float outlineWidth = 1;  // points
};

// A label's bitmap: premultiplied RGBA covering the content box plus a margin for the outline and shadow.
struct RasterizedText {
    Image image;
    // Where the image's bottom-left corner lies relative to the content box's bottom-left corner, in points.
    Vec2 offset;
    Size sizePoints;
};

// Draws the laid-out glyphs at pixelScale pixels per point: shadow under outline under fill.
RasterizedText rasterizeText(const TextLayout& layout, float fontSize, const TextEffects& effects,
                             float pixelScale);

}  // namespace engine
