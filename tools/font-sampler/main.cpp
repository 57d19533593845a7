// Renders sample labels in the game fonts to one PNG, so the fonts can be looked at in a picture.
// Usage: font_sampler --font FILE [--font FILE ...] [--fallback FILE] --output FILE.png
// Each --font gets a block of sample lines; with --fallback, a last block shows the first font with the
// fallback filling in the characters it lacks, as the game uses them.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/PngCodec.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"

namespace {

// The lines mix plain and accented Latin, Cyrillic, digits and punctuation, so gaps in a font's
// coverage show up in the picture.
const std::vector<std::string> sampleLines = {
    "QUILLMOOR  Level 12  +250 coins",
    "The quick brown fox jumps over the lazy dog",
    "Niño pingüino, coração, cœur, Straße, Über",
    "Уровень 12: собери слово! Ёжик в тумане",
    "0123456789  ?!.,:;%+-*/()",
};

// An empty fallback means that the last block is left out.
struct Options {
    std::vector<std::string> fonts;
    std::string fallback;
    std::string output;
};

bool parse(int argc, char** argv, Options& options) {
    // Arguments are read in pairs, so the loop stops before a lone last one and leaves it for the
    // check at the end.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--font") {
            options.fonts.push_back(value);
        } else if (flag == "--fallback") {
            options.fallback = value;
        } else if (flag == "--output") {
            options.output = value;
        } else {
            return false;
        }
    }
    // argc counts the program name, so complete pairs make it odd: two pairs give 5. An even count
    // means a flag without its value.
    return argc % 2 == 1 && !options.fonts.empty() && !options.output.empty();
}

// Collects rendered lines and stacks them only at the end, when the heights of all of them are
// known and the page can be sized.
struct Canvas {
    // The page width in pixels. It does not wrap the text; flatten cuts rows that are too long.
    int width;
    std::vector<engine::Image> rows;

    // Appends one rendered row below the earlier ones, so the order of calls is the order on the
    // page. The outline flag switches the shadow on as well.
    void add(const std::string& text, const std::string& font, float size, engine::Color4B colour,
             bool outline) {
        engine::TextStyle style;
        style.fontFile = font;
        style.fontSize = size;
        const auto layout = engine::layoutText(text, style);
        engine::TextEffects effects;
        effects.textColor = colour;
        effects.outline = outline;
        effects.outlineColor = {40, 20, 60, 255};
        effects.outlineWidth = 2;
        effects.shadow = outline;
        effects.shadowOffset = {2, -3};
        rows.push_back(engine::rasterizeText(layout, size, effects, 1.0f).image);
    }

    // White page, rows stacked with a small gap, premultiplied pixels composed over it.
    engine::Image flatten() const {
        // 16 covers the top and bottom margins and each row adds its gap of 6. Two rows of 40 make
        // 16 + 46 + 46 = 108: they start at 8 and 54, and the last one ends at 94.
        int height = 16;
        for (const auto& row : rows)
            height += row.height + 6;
        engine::Image page;
        page.width = width;
        page.height = height;
        // Filling every byte with 255 makes the page white and opaque; the loop below changes only
        // the three colour bytes, so the alpha stays 255.
        page.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
        int top = 8;
        for (const auto& row : rows) {
            for (int y = 0; y < row.height; ++y) {
                // Rows start 16 pixels from the left, so a page 1100 wide has room for 1084
                // columns. Without the limit a longer row would run on into the next line of the
                // page.
                for (int x = 0; x < std::min(row.width, width - 16); ++x) {
                    const uint8_t* src = &row.rgba[(static_cast<size_t>(y) * row.width + x) * 4];
                    uint8_t* dst = &page.rgba[(static_cast<size_t>(top + y) * width + 16 + x) * 4];
                    // The source colour is already multiplied by its alpha, so it is added as it
                    // is and only the page is scaled. A source of 60 with alpha 128 over white
                    // gives 60 + 255 * 127 / 255 = 187.
                    for (int c = 0; c < 3; ++c)
                        dst[c] = static_cast<uint8_t>(src[c] + dst[c] * (255 - src[3]) / 255);
                }
            }
            top += row.height + 6;
        }
        return page;
    }
};

std::string fileName(const std::string& path) {
    // Without a slash find_last_of returns npos, and adding 1 wraps it to 0, so the whole path is
    // returned.
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s --font FILE [--font FILE ...] [--fallback FILE] --output FILE.png\n",
                     argv[0]);
        return 2;
    }
    // Every --font is loaded before any drawing, so a wrong path ends the run early and by name.
    for (const auto& font : options.fonts) {
        if (!engine::FontLibrary::instance().face(font)) {
            std::fprintf(stderr, "cannot load font %s\n", font.c_str());
            return 1;
        }
    }

    const engine::Color4B caption{110, 110, 120, 255};
    const engine::Color4B ink{30, 30, 40, 255};
    Canvas canvas{1100, {}};
    for (const auto& font : options.fonts) {
        // Captions use the first font in every block, so they look alike whichever font is being
        // shown.
        canvas.add(fileName(font) + " alone", options.fonts.front(), 18, caption, false);
        for (const auto& line : sampleLines)
            canvas.add(line, font, 34, ink, false);
    }
    if (!options.fallback.empty()) {
        // The font library is one shared instance, so the fallback must be set after the blocks
        // above. Set earlier, it could fill in the characters that the "alone" blocks are meant to
        // show as missing.
        engine::FontLibrary::instance().setFallbackFonts({options.fallback});
        const std::string primary = options.fonts.front();
        canvas.add(fileName(primary) + " with " + fileName(options.fallback) + " for missing characters",
                   primary, 18, caption, false);
        for (const auto& line : sampleLines)
            canvas.add(line, primary, 34, ink, false);
        // The only row with outline and shadow, in a larger size, to show how the effects sit on
        // both scripts.
        canvas.add("ПОБЕДА!  VICTOIRE!  ¡GANASTE!", primary, 48, {255, 214, 64, 255}, true);
    }
    // The page is put together here, once all rows have been added.
    if (!engine::writePngFile(canvas.flatten(), options.output)) {
        std::fprintf(stderr, "cannot write %s\n", options.output.c_str());
        return 1;
    }
    return 0;
}
