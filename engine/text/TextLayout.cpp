/*
 * Turns UTF-8 text into positioned glyphs: decode to code points, resolve each to a glyph and an
 * advance, split into lines, then align the lines in the box. Lines are held as index ranges into
 * the shaped characters until the widest one is known, because horizontal alignment may depend on
 * it. The resulting glyphs carry plain face pointers, which stay valid because FontLibrary keeps
 * its loaded faces until it is destroyed.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        char32_t cp = extra == 0 ? byte : extra == 1 ? byte & 0x1F : extra == 2 ? byte & 0x0F : byte & 0x07;
        bool valid = extra >= 0 && i + extra < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // The smallest code point each length may encode, indexed by the continuation count. It
        // rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require.
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (valid && (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            valid = false;
        if (!valid) {
            // Only one byte is skipped, so decoding picks up again at the next possible start: E2
            // 82 41 gives two replacement characters and then "A".
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

namespace {

struct Shaped {
    char32_t codepoint;
    ResolvedGlyph glyph;
    float advance;
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Splits one paragraph into lines of [begin, end) indices; end excludes trailing spaces.
void wrapParagraph(const std::vector<Shaped>& shaped, size_t begin, size_t end, float maxWidth,
                   std::vector<std::pair<size_t, size_t>>& out) {
    constexpr size_t none = static_cast<size_t>(-1);
    size_t lineStart = begin;
    // The body runs at least once, so an empty paragraph still yields one empty line and a blank
    // line keeps its height.
    do {
        float width = 0;
        size_t i = lineStart;
        size_t lastSpace = none;
        while (i < end) {
            bool space = isSpace(shaped[i].codepoint);
            // Spaces may run past the width, since they are trimmed at the line's end. The i >
            // lineStart test puts at least one character on each line; without it a width narrower
            // than one glyph would loop forever.
            if (maxWidth > 0 && !space && i > lineStart && width + shaped[i].advance > maxWidth)
                break;
            if (space)
                lastSpace = i;
            width += shaped[i].advance;
            ++i;
        }
        size_t lineEnd = i;
        size_t nextStart = i;
        // Backs up to the last space, or breaks inside the word if there is none. With advances of
        // 10 and a width of 45, "ab cd ef" overflows at "d", so the line ends after "ab" and the
        // next starts at "c". A space at lineStart doesn't count, as breaking there would leave an
        // empty line.
        if (i < end && lastSpace != none && lastSpace > lineStart) {
            lineEnd = lastSpace;
            nextStart = lastSpace + 1;
        }
        while (lineEnd > lineStart && isSpace(shaped[lineEnd - 1].codepoint))
            --lineEnd;
        while (nextStart < end && isSpace(shaped[nextStart].codepoint))
            ++nextStart;
        out.emplace_back(lineStart, lineEnd);
        lineStart = nextStart;
    } while (lineStart < end);
}

}  // namespace

TextLayout layoutText(std::string_view text, const TextStyle& style) {
    TextLayout layout;
    std::shared_ptr<FontFace> face = FontLibrary::instance().face(style.fontFile);
    layout.fontLoaded = face != nullptr;
    layout.contentSize = style.dimensions;
    if (!face || text.empty())
        return layout;

    FontLibrary& library = FontLibrary::instance();
    const float size = style.fontSize;
    std::u32string codepoints = decodeUtf8(text);
    std::vector<Shaped> shaped;
    shaped.reserve(codepoints.size());
    for (char32_t cp : codepoints) {
        if (cp == U'\r')
            continue;
        if (cp == U'\n') {
            // The newline is only a paragraph marker with a null face; the ranges built below
            // leave it out, so it never becomes a placed glyph.
            shaped.push_back({cp, {}, 0});
            continue;
        }
        ResolvedGlyph glyph = library.resolve(*face, cp);
        shaped.push_back({cp, glyph, glyph.face->advance(glyph.index, size)});
    }

    std::vector<std::pair<size_t, size_t>> ranges;
    size_t paragraphStart = 0;
    // Runs one step past the end to close the last paragraph, so "a\n" gives two lines, the second
    // empty.
    for (size_t i = 0; i <= shaped.size(); ++i) {
        if (i == shaped.size() || shaped[i].codepoint == U'\n') {
            std::vector<std::pair<size_t, size_t>> lines;
            wrapParagraph(shaped, paragraphStart, i, style.dimensions.width, lines);
            ranges.insert(ranges.end(), lines.begin(), lines.end());
            paragraphStart = i + 1;
        }
    }

    // Line metrics come from the label's own face, so a taller fallback glyph doesn't change the
    // spacing.
    const float fontLineHeight = face->lineHeight(size);
    const float lineHeight = style.lineHeight > 0 ? style.lineHeight : fontLineHeight;
    layout.lineHeight = lineHeight;
    const float ascender = face->ascender(size);
    float widest = 0;
    for (auto [begin, end] : ranges) {
        float width = 0;
        for (size_t i = begin; i < end; ++i)
            width += shaped[i].advance;
        widest = std::max(widest, width);
        layout.lines.push_back({0, 0, width});
    }
    const float boxWidth = style.dimensions.width > 0 ? style.dimensions.width : widest;
    const float textHeight = lineHeight * static_cast<float>(ranges.size());
    const float boxHeight = style.dimensions.height > 0 ? style.dimensions.height : textHeight;
    float top = 0;
    // Text taller than its box gets a negative top: 30 points of text in a box of 20 starts at -5
    // when centred and at -10 when bottom aligned.
    if (style.vAlignment == TextVAlignment::Center)
        top = (boxHeight - textHeight) / 2;
    if (style.vAlignment == TextVAlignment::Bottom)
        top = boxHeight - textHeight;

    for (size_t line = 0; line < ranges.size(); ++line) {
        auto [begin, end] = ranges[line];
        TextLine& info = layout.lines[line];
        float x = 0;
        if (style.hAlignment == TextHAlignment::Center)
            x = (boxWidth - info.width) / 2;
        if (style.hAlignment == TextHAlignment::Right)
            x = boxWidth - info.width;
        // Extra line height is split evenly above and below the text: with a line height of 30, a
        // font height of 24 and an ascender of 18, the first baseline is at 3 + 18 = 21 and the
        // second at 51.
        const float baseline =
            top + lineHeight * static_cast<float>(line) + (lineHeight - fontLineHeight) / 2 + ascender;
        // Counts in layout.glyphs rather than in shaped, because spaces move x but add no glyph.
        info.firstGlyph = layout.glyphs.size();
        for (size_t i = begin; i < end; ++i) {
            if (!isSpace(shaped[i].codepoint)) {
                layout.glyphs.push_back(
                    {shaped[i].glyph.face, shaped[i].glyph.index, shaped[i].codepoint, x, baseline});
            }
            x += shaped[i].advance;
        }
        info.glyphCount = layout.glyphs.size() - info.firstGlyph;
    }
    layout.contentSize = Size(boxWidth, boxHeight);
    return layout;
}

}  // namespace engine
