// Checks the game fonts: both load, together they draw every letter of the six languages and every character
// of the interface texts, the licences sit beside them, and the sample-label picture was drawn.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/render/PngCodec.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"

namespace {

const std::string fontDir = QM_FONT_DIR;

// A file that cannot be opened gives an empty string, not an error, so a missing licence or
// picture shows up as a failed check on its content.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Both faces are fetched as the struct is built. A test must assert both pointers before it calls
// draws, which dereferences them.
struct Fonts {
    std::shared_ptr<engine::FontFace> game = engine::FontLibrary::instance().face(fontDir + "/Bangers.ttf");
    std::shared_ptr<engine::FontFace> fallback =
        engine::FontLibrary::instance().face(fontDir + "/FiraSansExtraCondensed-BlackItalic.woff");

    // Glyph index 0 means the font has no glyph for the character, so a nonzero index from either
    // font is enough.
    bool draws(char32_t c) const { return game->glyphIndex(c) != 0 || fallback->glyphIndex(c) != 0; }
};

TEST(FontFiles, BothFontsLoadWithTheirLicences) {
    Fonts fonts;
    ASSERT_TRUE(fonts.game);
    ASSERT_TRUE(fonts.fallback);
    for (const std::string licence : {"Bangers-OFL.txt", "FiraSansExtraCondensed-OFL.txt"}) {
        EXPECT_NE(readFile(fontDir + "/" + licence).find("SIL Open Font License"), std::string::npos)
            << licence;
    }
}

TEST(FontFiles, TheGameFontDrawsLatinAndTheFallbackDrawsCyrillic) {
    Fonts fonts;
    ASSERT_TRUE(fonts.game && fonts.fallback);
    const std::u32string latin =
        U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        U"ÁÉÍÓÚÜÑáéíóúüñ¡¿ÂÃÀÇÊÔÕâãàçêôõÈËÎÏÛÙŸÆŒèëîïûùÿæœÄÖäößẞ";
    // The game font alone must hold these; a glyph found only in the fallback does not count.
    for (char32_t c : latin)
        EXPECT_NE(fonts.game->glyphIndex(c), 0u) << static_cast<uint32_t>(c);
    const std::u32string cyrillic = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    for (char32_t c : cyrillic)
        EXPECT_NE(fonts.fallback->glyphIndex(c), 0u) << static_cast<uint32_t>(c);
}

TEST(FontFiles, TogetherTheyDrawEveryCharacterOfTheInterfaceTexts) {
    Fonts fonts;
    ASSERT_TRUE(fonts.game && fonts.fallback);
    const std::filesystem::path folder = QM_LOCALIZATION_SOURCE_DIR;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        // Counted so that a folder without JSON files fails at the end instead of passing with
        // nothing checked.
        ++files;
        std::set<char32_t> missing;
        // The whole file is decoded, keys and JSON punctuation included, not just the texts.
        for (char32_t c : engine::decodeUtf8(readFile(entry.path().string()))) {
            // Spaces, line breaks and the other control characters below the space need no glyph.
            if (c > U' ' && !fonts.draws(c))
                missing.insert(c);
        }
        std::string list;
        for (char32_t c : missing)
            list += " U+" + std::to_string(static_cast<uint32_t>(c));
        EXPECT_TRUE(missing.empty()) << entry.path().filename() << " needs" << list;
    }
    EXPECT_GT(files, 0u);
}

TEST(FontFiles, SampleLabelsArePictured) {
    const std::string bytes = readFile(QM_FONT_PREVIEW);
    const auto image =
        engine::decodePng(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(image);
    EXPECT_GT(image->width, 100);
    EXPECT_GT(image->height, 100);
    size_t dark = 0;
    // A pixel takes four bytes, so steps of 4 read its red value, and below 128 counts as dark.
    for (size_t i = 0; i < image->rgba.size(); i += 4)
        dark += image->rgba[i] < 128 ? 1 : 0;
    // More than one pixel in fifty must be dark: a 200 by 200 picture has 160000 bytes, so 40000
    // pixels, and needs over 800.
    EXPECT_GT(dark, image->rgba.size() / 4 / 50) << "the picture holds text, not a blank page";
}

}  // namespace
