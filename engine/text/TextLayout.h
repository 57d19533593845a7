#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/FontFace.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct TextStyle {
    std::string fontFile;
    float fontSize = 12;
    // width > 0 wraps lines at that width; height > 0 fixes the box height (vertical alignment applies).
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
    float lineHeight = 0;  // distance between baselines in points; 0: the font's own
};

// A glyph placed in the content box: x and the baseline y in points, measured from the box's top-left
// corner with y growing downwards (the order in which bitmap rows are written).
struct PlacedGlyph {
    const FontFace* face = nullptr;
    uint32_t index = 0;
    char32_t codepoint = 0;
    float x = 0;
    float baseline = 0;
};

struct TextLine {
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float width = 0;
};

struct TextLayout {
    bool fontLoaded = false;
    std::vector<PlacedGlyph> glyphs;  // spaces are not included
    std::vector<TextLine> lines;
    Size contentSize;
    float lineHeight = 0;  // the distance between baselines that was used
};

// UTF-8 to code points; malformed sequences become U+FFFD, one per offending byte.
std::u32string decodeUtf8(std::string_view text);

// Lays out text: explicit line breaks on '\n', greedy wrapping at spaces within dimensions.width (a word
// longer than the width is broken between characters), alignment within the box. The content size is the
// dimensions where given, else the widest line and the line count times the line height.
TextLayout layoutText(std::string_view text, const TextStyle& style);

}  // namespace engine
