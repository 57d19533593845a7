/*
 * Checks how UTF-8 is decoded and how text is broken into lines, measured and positioned. Apart
 * from the decoding test, the tests fill a TextStyle, pass it to layoutText and inspect the
 * returned lines, glyphs and content size. Expected metrics come from the same FontLibrary faces
 * that the style names, so the assertions follow the installed fonts instead of fixed pixel
 * values. The fallback list lives in the shared FontLibrary, so it has to be in place before
 * layoutText runs, and it carries over between tests unless it is reset.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "tests/engine/text/TestFonts.h"

namespace engine {
namespace {

using test::fallbackFont;
using test::latinOnlyFont;
using test::monoFont;

class TextLayoutTest : public testing::Test {
  protected:
    // Installed again before each test of this fixture, so a test may replace the list in its own
    // body without affecting the next one.
    void SetUp() override { FontLibrary::instance().setFallbackFonts({fallbackFont}); }
    void TearDown() override { FontLibrary::instance().setFallbackFonts({}); }
};

TEST(Utf8, DecodesMultiByteAndReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("aé Жж€😀"), U"aé Жж€😀");
    // 0xC3 announces a two-byte sequence but the text ends there, so the lone lead byte becomes
    // one replacement character.
    EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");                    // truncated sequence
    // These two bytes would spell '/' (0x2F) in a longer form than needed. Each byte is replaced
    // on its own, giving two replacement characters, not one for the pair.
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
    // The three bytes would decode to U+D800, half of a surrogate pair, which UTF-8 forbids; again
    // there is one replacement per byte.
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
    // 0xFF cannot occur in UTF-8. Decoding resumes at the very next byte, so the 'z' survives.
    EXPECT_EQ(decodeUtf8("\xFFz"), U"\uFFFDz");
}

// One row of the table below. A wrapWidth of 0 means no wrapping, a lineHeight of 0 means the
// font's own line height, and lines is the expected count.
struct LayoutCase {
    const char* name;
    const char* font;
    const char* text;
    float wrapWidth;
    float lineHeight;
    size_t lines;
};

TEST_F(TextLayoutTest, LineCountsAndContentSizesFollowWrapWidthAndLineHeight) {
    // The empty line between two breaks counts, hence four lines for "one\ntwo\n\nfour". The long
    // word has 34 letters: five lines of six, then four letters left over, makes six lines. In
    // "abcdef abcdef ab cd" the first two words fill a line each and "ab cd", five characters,
    // shares the third.
    const LayoutCase cases[] = {
        {"single line", latinOnlyFont, "Hello world", 0, 0, 1},
        {"explicit breaks", latinOnlyFont, "one\ntwo\n\nfour", 0, 0, 4},
        {"wraps at spaces", latinOnlyFont, "the quick brown fox jumps over the lazy dog", 80, 0, 5},
        // Mono at 16: 9.63 points a character, six to a 60-point line.
        {"long word broken", monoFont, "Supercalifragilisticexpialidocious", 60, 0, 6},
        {"words of six", monoFont, "abcdef abcdef ab cd", 60, 0, 3},
        {"custom line height", fallbackFont, "alpha beta gamma delta", 60, 30, 4},
        {"cyrillic in fallback", fallbackFont, "Съешь же ещё этих мягких булок", 100, 0, 4},
        {"cyrillic through fallback", latinOnlyFont, "Съешь же ещё этих мягких булок", 100, 0, 4},
        {"accented latin", latinOnlyFont, "Ça été très général, señor", 0, 25, 1},
        {"trailing spaces wrap away", fallbackFont, "word      ", 40, 0, 1},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        style.fontFile = c.font;
        style.fontSize = 16;
        // The zero height leaves the box as tall as its lines, which the height check below relies
        // on.
        style.dimensions = Size(c.wrapWidth, 0);
        style.lineHeight = c.lineHeight;
        TextLayout layout = layoutText(c.text, style);
        ASSERT_TRUE(layout.fontLoaded);
        EXPECT_EQ(layout.lines.size(), c.lines);
        auto face = FontLibrary::instance().face(c.font);
        const float lineHeight = c.lineHeight > 0 ? c.lineHeight : face->lineHeight(16);
        // With the custom height of 30 and four lines this is 120, whatever the font's own metrics
        // are.
        EXPECT_FLOAT_EQ(layout.contentSize.height, lineHeight * static_cast<float>(c.lines));
        float widest = 0;
        for (const TextLine& line : layout.lines)
            widest = std::max(widest, line.width);
        // A wrapped layout reports the wrap width itself, even if its lines are all shorter; an
        // unwrapped one shrinks to its widest line.
        if (c.wrapWidth > 0) {
            EXPECT_FLOAT_EQ(layout.contentSize.width, c.wrapWidth);
            EXPECT_LE(widest, c.wrapWidth);
        } else {
            EXPECT_FLOAT_EQ(layout.contentSize.width, widest);
        }
        // Index 0 is the font's missing-glyph box. The Cyrillic row set in the Latin-only font
        // would end up here if the fallback were not consulted.
        for (const PlacedGlyph& glyph : layout.glyphs)
            EXPECT_NE(glyph.index, 0u) << "missing glyph";
    }
}

TEST_F(TextLayoutTest, CyrillicComesFromTheFallbackOnlyWhereTheFontLacksIt) {
    TextStyle style;
    style.fontFile = latinOnlyFont;
    style.fontSize = 20;
    TextLayout layout = layoutText("AЖé", style);
    // The fallback is chosen per character: after the Cyrillic letter the layout returns to the
    // label's own font for the accented one.
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[0].face->path(), latinOnlyFont);
    EXPECT_EQ(layout.glyphs[1].face->path(), fallbackFont);
    EXPECT_EQ(layout.glyphs[2].face->path(), latinOnlyFont);
}

// A face whose lower case is capitals gets capitals from its fallback as well; an ordinary face keeps the
// case of the text.
TEST_F(TextLayoutTest, AFaceOfCapitalsGetsCapitalsFromItsFallback) {
    // The capitals flag states whether the font draws lower-case letters as capitals, and so
    // whether the fallback must do the same.
    struct Case {
        const char* font;
        const char* fallback;
        bool capitals;
    };
    std::vector<Case> cases = {{latinOnlyFont, fallbackFont, false}};
#ifdef QM_FONT_DIR
    cases.push_back({test::gameFont, test::gameFallbackFont, true});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        FontLibrary::instance().setFallbackFonts({c.fallback});
        auto face = FontLibrary::instance().face(c.font);
        auto fallback = FontLibrary::instance().face(c.fallback);
        ASSERT_TRUE(face && fallback);
        EXPECT_EQ(face->drawsLowerCaseAsCapitals(), c.capitals);
        EXPECT_FALSE(fallback->drawsLowerCaseAsCapitals());
        TextStyle style;
        style.fontFile = c.font;
        style.fontSize = 20;
        const std::u32string small = U"ёжй";
        const std::u32string capital = U"ЁЖЙ";
        TextLayout layout = layoutText("ёжй ЁЖЙ", style);
        // Seven characters give six glyphs because the space produces none. Glyphs 0 to 2 are
        // therefore the small letters and 3 to 5 their capital partners.
        ASSERT_EQ(layout.glyphs.size(), 6u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(layout.glyphs[i].face, fallback.get());
            EXPECT_EQ(layout.glyphs[i].codepoint, small[i]) << "the text itself is kept";
            // Only the glyph index changes for a face of capitals, while the codepoint stays lower
            // case. In that case glyphs i and i + 3 share one index.
            EXPECT_EQ(layout.glyphs[i].index, fallback->glyphIndex(c.capitals ? capital[i] : small[i]));
            EXPECT_EQ(layout.glyphs[i + 3].index, fallback->glyphIndex(capital[i]));
        }
    }
}

// Greedy wrapping: no line exceeds the width, and no line could have taken the next word as well.
TEST_F(TextLayoutTest, WrappedLinesAreFullButNeverTooWide) {
    // The second pair names one font as both main and fallback, so wrapping is also checked
    // without a change of face.
    std::vector<std::pair<std::string, std::string>> fonts = {{latinOnlyFont, fallbackFont},
                                                              {fallbackFont, fallbackFont}};
#ifdef QM_FONT_DIR
    fonts.emplace_back(test::gameFont, test::gameFallbackFont);
#endif
    const std::string texts[] = {"the quick brown fox jumps over the lazy dog again and again",
                                 "Съешь же ещё этих мягких французских булок, да выпей чаю",
                                 "Ça été très général, señor, über alles"};
    for (const auto& [font, fallback] : fonts) {
        FontLibrary::instance().setFallbackFonts({fallback});
        auto face = FontLibrary::instance().face(font);
        ASSERT_TRUE(face) << font;
        for (const std::string& text : texts) {
            for (float width : {60.0f, 100.0f, 150.0f}) {
                SCOPED_TRACE(font + " / " + text + " / " + std::to_string(width));
                TextStyle style;
                style.fontFile = font;
                style.fontSize = 14;
                style.dimensions = Size(width, 0);
                TextLayout layout = layoutText(text, style);
                // At least two lines are needed, or the loop below would have no following word to
                // compare with.
                ASSERT_GE(layout.lines.size(), 2u);
                EXPECT_FLOAT_EQ(layout.contentSize.height,
                                face->lineHeight(14) * static_cast<float>(layout.lines.size()));
                for (size_t i = 0; i < layout.lines.size(); ++i) {
                    const TextLine& line = layout.lines[i];
                    EXPECT_LE(line.width, width);
                    if (i + 1 == layout.lines.size())
                        break;
                    // The next line's first word, with the space before it, did not fit on this line.
                    const TextLine& next = layout.lines[i + 1];
                    const PlacedGlyph& first = layout.glyphs[next.firstGlyph];
                    float wordWidth = 0;
                    // Spaces leave no glyph, so the end of the first word is found from positions:
                    // a glyph starting further right than the previous one's advance has a space
                    // before it. The 0.01 absorbs float rounding.
                    for (size_t g = next.firstGlyph; g < next.firstGlyph + next.glyphCount; ++g) {
                        const PlacedGlyph& glyph = layout.glyphs[g];
                        if (g > next.firstGlyph &&
                            glyph.x - layout.glyphs[g - 1].x >
                                layout.glyphs[g - 1].face->advance(layout.glyphs[g - 1].index, 14) + 0.01f) {
                            break;  // a space came before this glyph: the first word ended
                        }
                        // Overwritten at each glyph, not summed: the distance from the word's
                        // start to the right end of the latest glyph, so spacing adjustments
                        // between letters are included.
                        wordWidth = glyph.x + glyph.face->advance(glyph.index, 14) - first.x;
                    }
                    const float space = face->advance(face->glyphIndex(U' '), 14);
                    // For a width of 60, a line of 45 with a space of 4 and a next word of 12
                    // makes 61, so the break was right. A next word of 11 would make exactly 60,
                    // would have fitted, and fails the check.
                    EXPECT_GT(line.width + space + wordWidth, width) << "line " << i << " could hold more";
                }
            }
        }
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInsideTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float expectedLeft;  // of the short second line, as a fraction of the free width
        float expectedTop;   // of the first line, as a fraction of the free height
    };
    const Case cases[] = {{TextHAlignment::Left, TextVAlignment::Top, 0, 0},
                          {TextHAlignment::Center, TextVAlignment::Center, 0.5f, 0.5f},
                          {TextHAlignment::Right, TextVAlignment::Bottom, 1, 1}};
    for (const Case& c : cases) {
        TextStyle style;
        style.fontFile = fallbackFont;
        style.fontSize = 10;
        // Two lines of 20 take 40 of the 100 points, leaving 60 free: the first line starts at 0,
        // 30 or 60 for top, centre and bottom.
        style.dimensions = Size(200, 100);
        style.lineHeight = 20;
        style.hAlignment = c.h;
        style.vAlignment = c.v;
        TextLayout layout = layoutText("wide first line\nab", style);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_EQ(layout.contentSize, Size(200, 100));
        const TextLine& second = layout.lines[1];
        // The short second line is used because it leaves a clear gap to distribute; the left,
        // centre and right cases put its first glyph at none, half or all of that gap.
        EXPECT_NEAR(layout.glyphs[second.firstGlyph].x, (200 - second.width) * c.expectedLeft, 0.01f);
        auto face = FontLibrary::instance().face(fallbackFont);
        // A custom line height is shared out evenly above and below the font's natural line, so
        // the baseline sits half the difference plus the ascender below the line's top.
        const float firstBaseline = (20 - face->lineHeight(10)) / 2 + face->ascender(10);
        EXPECT_NEAR(layout.glyphs[0].baseline, (100 - 40) * c.expectedTop + firstBaseline, 0.01f);
        EXPECT_NEAR(layout.glyphs[second.firstGlyph].baseline - layout.glyphs[0].baseline, 20, 0.01f);
    }
}

TEST_F(TextLayoutTest, EmptyTextAndMissingFontKeepTheGivenDimensions) {
    TextStyle style;
    style.fontFile = fallbackFont;
    style.dimensions = Size(50, 0);
    // Without text there are no lines, yet the requested width of 50 is kept and the height stays
    // 0.
    EXPECT_EQ(layoutText("", style).contentSize, Size(50, 0));
    EXPECT_TRUE(layoutText("", style).lines.empty());
    style.fontFile = "/nonexistent/font.ttf";
    TextLayout missing = layoutText("text", style);
    // A font that fails to load is reported through the flag, and the box keeps the size asked
    // for, just as with empty text.
    EXPECT_FALSE(missing.fontLoaded);
    EXPECT_EQ(missing.contentSize, Size(50, 0));
    style.fontFile = "/etc/hostname";  // exists, is not a font
    EXPECT_FALSE(layoutText("text", style).fontLoaded);
}

}  // namespace
}  // namespace engine
