#include "engine/text/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A single-channel coverage image, rows top to bottom.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;

    void blend(const FT_Bitmap& bitmap, int left, int top) {
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            int y = top + static_cast<int>(row);
            if (y < 0 || y >= height)
                continue;
            const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                int x = left + static_cast<int>(col);
                if (x < 0 || x >= width)
                    continue;
                uint8_t& dst = alpha[static_cast<size_t>(y) * width + x];
                dst = static_cast<uint8_t>(dst + src[col] - dst * src[col] / 255);
            }
        }
    }
    uint8_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return alpha[static_cast<size_t>(y) * width + x];
    }
};

// Renders one glyph into the coverage image; a non-zero grow (26.6 pixels) widens every edge outwards by
// that much first, which gives the outline ring (much cheaper than stroking and the same for filled text).
void drawGlyph(FT_Face face, uint32_t index, FT_Vector pen, FT_Pos grow, Coverage& into) {
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
        return;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return;
    if (grow > 0) {
        // Emboldening widens by the strength with the bottom-left edges fixed: twice the ring, centred back.
        FT_Outline_EmboldenXY(&slot->outline, 2 * grow, 2 * grow);
        FT_Outline_Translate(&slot->outline, -grow, -grow);
    }
    FT_Outline_Translate(&slot->outline, pen.x, pen.y);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return;
    into.blend(slot->bitmap, slot->bitmap_left, -slot->bitmap_top);
}

// Porter-Duff "over" of a flat colour with coverage onto premultiplied pixels.
void compose(std::vector<uint8_t>& rgba, const Coverage& coverage, int dx, int dy, Color4B color) {
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            unsigned c = coverage.at(x - dx, y - dy);
            if (c == 0)
                continue;
            unsigned a = c * color.a / 255;
            uint8_t* px = &rgba[(static_cast<size_t>(y) * coverage.width + x) * 4];
            unsigned keep = 255 - a;
            px[0] = static_cast<uint8_t>((color.r * a + px[0] * keep) / 255);
            px[1] = static_cast<uint8_t>((color.g * a + px[1] * keep) / 255);
            px[2] = static_cast<uint8_t>((color.b * a + px[2] * keep) / 255);
            px[3] = static_cast<uint8_t>(a + px[3] * keep / 255);
        }
    }
}

// How far the ink reaches past the content box on each side, in points: accents over capitals, the cedilla
// and tails below, a fallback face taller than the label's own, and the outline ring around them all (whose
// sharp corners stick out further than its width).
struct Overhang {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

Overhang inkOverhang(const TextLayout& layout, float fontSize, float outline) {
    Overhang out;
    const auto grow = static_cast<FT_Pos>(std::lround(outline * 64));
    const FontFace* sizedFace = nullptr;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        FT_Face face = glyph.face->face();
        if (glyph.face != sizedFace) {
            FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(fontSize * 64), 72, 72);
            sizedFace = glyph.face;
        }
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            continue;
        FT_Outline& shape = face->glyph->outline;
        if (grow > 0) {
            FT_Outline_EmboldenXY(&shape, 2 * grow, 2 * grow);
            FT_Outline_Translate(&shape, -grow, -grow);
        }
        FT_BBox box;
        FT_Outline_Get_CBox(&shape, &box);
        out.left = std::max(out.left, -(glyph.x + box.xMin / 64.0f));
        out.right = std::max(out.right, glyph.x + box.xMax / 64.0f - layout.contentSize.width);
        out.top = std::max(out.top, box.yMax / 64.0f - glyph.baseline);
        out.bottom = std::max(out.bottom, glyph.baseline - box.yMin / 64.0f - layout.contentSize.height);
    }
    return out;
}

}  // namespace

RasterizedText rasterizeText(const TextLayout& layout, float fontSize, const TextEffects& effects,
                             float pixelScale) {
    RasterizedText out;
    if (layout.contentSize.width <= 0 || layout.contentSize.height <= 0 || pixelScale <= 0)
        return out;

    const float outline = effects.outline ? std::max(0.0f, effects.outlineWidth) : 0.0f;
    const Vec2 shadow = effects.shadow ? effects.shadowOffset : Vec2{};
    // The image holds all the ink with its outline and shadow, and a point more for the edges' smoothing.
    const Overhang ink = inkOverhang(layout, fontSize, outline);
    const float left = std::max(outline, ink.left) + 1 + std::max(0.0f, -shadow.x);
    const float right = std::max(outline, ink.right) + 1 + std::max(0.0f, shadow.x);
    const float bottom = std::max(outline, ink.bottom) + 1 + std::max(0.0f, -shadow.y);
    const float top = std::max(outline, ink.top) + 1 + std::max(0.0f, shadow.y);

    out.sizePoints = Size(layout.contentSize.width + left + right, layout.contentSize.height + top + bottom);
    out.offset = Vec2(-left, -bottom);
    Coverage fill;
    fill.width = std::max(1, static_cast<int>(std::ceil(out.sizePoints.width * pixelScale)));
    fill.height = std::max(1, static_cast<int>(std::ceil(out.sizePoints.height * pixelScale)));
    fill.alpha.assign(static_cast<size_t>(fill.width) * fill.height, 0);
    Coverage stroke = fill;

    const auto grow = static_cast<FT_Pos>(std::lround(outline * pixelScale * 64));
    const FontFace* sizedFace = nullptr;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        FT_Face face = glyph.face->face();
        if (glyph.face != sizedFace) {
            FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(fontSize * pixelScale * 64), 72, 72);
            sizedFace = glyph.face;
        }
        FT_Vector pen{static_cast<FT_Pos>(std::lround((glyph.x + left) * pixelScale * 64)),
                      static_cast<FT_Pos>(-std::lround((glyph.baseline + top) * pixelScale * 64))};
        drawGlyph(face, glyph.index, pen, 0, fill);
        if (grow > 0)
            drawGlyph(face, glyph.index, pen, grow, stroke);
    }

    out.image.width = fill.width;
    out.image.height = fill.height;
    out.image.rgba.assign(static_cast<size_t>(fill.width) * fill.height * 4, 0);
    if (effects.shadow) {
        Coverage silhouette = fill;
        if (grow > 0) {
            for (size_t i = 0; i < silhouette.alpha.size(); ++i) {
                silhouette.alpha[i] = std::max(silhouette.alpha[i], stroke.alpha[i]);
            }
        }
        compose(out.image.rgba, silhouette, static_cast<int>(std::lround(shadow.x * pixelScale)),
                static_cast<int>(std::lround(-shadow.y * pixelScale)), effects.shadowColor);
    }
    if (outline > 0)
        compose(out.image.rgba, stroke, 0, 0, effects.outlineColor);
    compose(out.image.rgba, fill, 0, 0, effects.textColor);
    return out;
}

}  // namespace engine
