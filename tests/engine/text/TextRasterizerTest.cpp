/*
 * Checks the bitmap made from a laid-out text: its layers, its size, its scaling and its margins.
 * Each test runs layoutText first and hands the result to rasterizeText with the same font size,
 * the effects and a pixel scale, then reads pixels back through a small helper. The image is
 * measured in pixels, while the offset and size that come with it are in points, so the two agree
 * in number only at scale 1.
 */
#include "engine/text/TextRasterizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/text/TestFonts.h"

namespace engine {
namespace {

// Reads one pixel of four bytes from a row-by-row image. The coordinates must lie inside the
// image, so callers that step away from a stem clamp where they might leave it.
Color4B at(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A tall "I" of DejaVu Sans is a plain vertical bar: its middle row crosses fill, then outline, then
// shadow, then nothing, going right from the stem's centre.
TEST(TextRasterizer, FillOverOutlineOverShadowWithTheShadowOffset) {
    TextStyle style;
    style.fontFile = test::fallbackFont;
    style.fontSize = 40;
    TextLayout layout = layoutText("I", style);
    TextEffects effects;
    effects.textColor = {255, 255, 0, 255};
    effects.outline = true;
    effects.outlineColor = {0, 0, 255, 255};
    effects.outlineWidth = 2;
    effects.shadow = true;
    effects.shadowColor = {0, 0, 0, 255};
    effects.shadowOffset = {4, -4};
    RasterizedText text = rasterizeText(layout, style.fontSize, effects, 1.0f);
    ASSERT_GT(text.image.width, 0);
    EXPECT_FLOAT_EQ(text.offset.x, -3);  // outline 2 + 1 extra
    EXPECT_FLOAT_EQ(text.offset.y, -7);  // and the shadow's 4 downwards
    // The left side adds 3 points (outline 2 plus 1) and the right side 7 (the same 3 plus the
    // shadow's 4), so the bitmap is 10 wider than the text.
    EXPECT_FLOAT_EQ(text.sizePoints.width, layout.contentSize.width + 10);

    const int row = text.image.height / 2;
    int stemLeft = -1, stemRight = -1;
    for (int x = 0; x < text.image.width; ++x) {
        Color4B c = at(text.image, x, row);
        // Nearly pure yellow is required, which leaves out the blended pixels at the stem's edges.
        // The positions below are counted from the last fully filled column.
        if (c.r > 250 && c.g > 250 && c.b < 5) {
            if (stemLeft < 0)
                stemLeft = x;
            stemRight = x;
        }
    }
    ASSERT_GE(stemLeft, 0) << "no fill colour on the middle row";
    // At scale 1 a pixel is a point. Two to the right falls in the outline, five falls beyond it
    // but within the shadow shifted by 4, and eight lies past both.
    const Color4B outline = at(text.image, stemRight + 2, row);
    EXPECT_LT(outline.r, 10);
    EXPECT_GT(outline.b, 200);
    const Color4B shadow = at(text.image, stemRight + 5, row);
    EXPECT_GT(shadow.a, 200);
    EXPECT_LT(shadow.b, 10);
    EXPECT_EQ(at(text.image, std::min(text.image.width - 1, stemRight + 8), row).a, 0);
    EXPECT_EQ(at(text.image, std::max(0, stemLeft - 5), row).a, 0);  // the shadow falls right, not left
}

TEST(TextRasterizer, PixelScaleMultipliesTheBitmapNotThePointSize) {
    TextStyle style;
    style.fontFile = test::fallbackFont;
    style.fontSize = 12;
    TextLayout layout = layoutText("Жук", style);
    RasterizedText one = rasterizeText(layout, style.fontSize, {}, 1.0f);
    RasterizedText four = rasterizeText(layout, style.fontSize, {}, 4.0f);
    EXPECT_EQ(one.sizePoints, four.sizePoints);
    // Each bitmap is a whole number of pixels, so four times the small one can differ slightly
    // from the large one: a width of 30 allows 116 to 124.
    EXPECT_NEAR(four.image.width, one.image.width * 4, 4);
    EXPECT_NEAR(four.image.height, one.image.height * 4, 4);
    int inked = 0;
    // Starts at byte 3 and steps by 4 to visit the alpha values alone. The count shows that the
    // enlarged bitmap holds real ink and not just the right dimensions.
    for (size_t i = 3; i < four.image.rgba.size(); i += 4)
        inked += four.image.rgba[i] > 128;
    EXPECT_GT(inked, 100);
}

// Accents over capitals, a cedilla below and a fallback face taller than the label's own all reach past
// the line box; the bitmap grows to hold them, so the outermost rows and columns stay clear of ink.
TEST(TextRasterizer, NoMarkIsClipped) {
    struct Case {
        const char* font;
        const char* fallback;
    };
    std::vector<Case> cases = {{test::latinOnlyFont, test::fallbackFont}};
#ifdef QM_FONT_DIR
    cases.push_back({test::gameFont, test::gameFallbackFont});
#endif
    const char* texts[] = {"ЁЙ ÄÖÜ", "ÉÈ ÑÇ ÃÕ", "ёй äöü éè ñç ãõ"};
    for (const Case& c : cases) {
        FontLibrary::instance().setFallbackFonts({c.fallback});
        for (const char* text : texts) {
            // The second pass gives the layout a box too small for its text, so the bitmap must be
            // sized from the ink and not from the box.
            for (const bool fixedBox : {false, true}) {
                SCOPED_TRACE(std::string(c.font) + " / " + text + (fixedBox ? " in a short box" : ""));
                TextStyle style;
                style.fontFile = c.font;
                style.fontSize = 22;
                if (fixedBox)
                    style.dimensions = Size(40, 12);  // narrower and lower than the text
                TextEffects effects;
                effects.outline = true;
                effects.outlineWidth = 1;
                RasterizedText raster = rasterizeText(layoutText(text, style), style.fontSize, effects, 2.0f);
                const Image& image = raster.image;
                ASSERT_GT(image.width, 0);
                int inked = 0;
                for (int y = 0; y < image.height; ++y) {
                    for (int x = 0; x < image.width; ++x) {
                        if (at(image, x, y).a == 0)
                            continue;
                        ++inked;
                        const bool edge = x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1;
                        ASSERT_FALSE(edge) << "ink at the edge, " << x << ", " << y;
                    }
                }
                // An empty bitmap would pass the edge check too, so a minimum of ink is required
                // as well.
                EXPECT_GT(inked, 200);
            }
        }
    }
    // These tests have no fixture to reset the shared fallback list, so it is emptied here once
    // the cases are done.
    FontLibrary::instance().setFallbackFonts({});
}

TEST(TextRasterizer, NothingToDrawGivesAnEmptyImage) {
    TextStyle style;
    style.fontFile = test::fallbackFont;
    // A layout without glyphs yields a zero-width image, the value that the other tests rule out
    // before they read pixels.
    EXPECT_EQ(rasterizeText(layoutText("", style), 12, {}, 1.0f).image.width, 0);
}

}  // namespace
}  // namespace engine
