/*
 * Checks the texture files on disk against a text manifest that gives each one a number, a file
 * name and a size in points. The manifest is read afresh by each test that needs it, so the tests
 * share no state and run in any order. One test checks the list itself, two decode the files it
 * names, and the last two check the PNG helpers that those rely on, with images they make
 * themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PngImage.h"

namespace {

struct Texture {
    int value = 0;
    std::string file;
    double width = 0;   // points
    double height = 0;  // points
};

// Manifest sizes are in points, so a width of 80.25 points asks for a file 321 pixels wide.
constexpr int kPixelsPerPoint = 4;

std::vector<Texture> readManifest() {
    std::vector<Texture> textures;
    // A manifest that cannot be opened gives an empty list. Only the first test asserts against
    // that; the loops of the others would have nothing to check.
    std::ifstream manifest(QM_TEXTURE_MANIFEST);
    std::string line;
    while (std::getline(manifest, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        Texture texture;
        // A line with too few fields leaves the remaining numbers at zero, and the positive-size
        // checks then report it.
        fields >> texture.value >> texture.file >> texture.width >> texture.height;
        textures.push_back(texture);
    }
    return textures;
}

std::string pathOf(const Texture& texture) {
    return std::string(QM_TEXTURE_DIR) + "/" + texture.file;
}

TEST(TextureManifest, ListsEachValueAndFileOnceWithAPositiveSize) {
    const auto textures = readManifest();
    ASSERT_FALSE(textures.empty());
    std::set<int> values;
    std::set<std::string> files;
    for (const auto& texture : textures) {
        SCOPED_TRACE(texture.file);
        EXPECT_GE(texture.value, 1);
        EXPECT_LE(texture.value, 286);
        EXPECT_TRUE(values.insert(texture.value).second) << "value listed twice";
        EXPECT_TRUE(files.insert(texture.file).second) << "file listed twice";
        // The length guard comes first because subtracting 4 from a shorter name's unsigned size
        // would wrap round and make substr throw. A bare ".png" is refused as well.
        EXPECT_EQ(texture.file.size() > 4 ? texture.file.substr(texture.file.size() - 4) : "", ".png");
        EXPECT_GT(texture.width, 0);
        EXPECT_GT(texture.height, 0);
    }
}

TEST(Textures, EveryListedFileIsAPngDrawnAtFourPixelsPerPoint) {
    for (const auto& texture : readManifest()) {
        SCOPED_TRACE(texture.file);
        ASSERT_TRUE(hasPngSignature(pathOf(texture))) << "missing or not a PNG: " << pathOf(texture);
        Surface image = loadPng(pathOf(texture));
        ASSERT_NE(image, nullptr) << "cannot decode";
        // Rounds to the nearest pixel, since a size in points need not give a whole number: 33.3
        // points make 133.2 and expect 133.
        EXPECT_EQ(cairo_image_surface_get_width(image.get()), std::lround(texture.width * kPixelsPerPoint));
        EXPECT_EQ(cairo_image_surface_get_height(image.get()), std::lround(texture.height * kPixelsPerPoint));
    }
}

TEST(Textures, NoTextureIsOneFlatColour) {
    for (const auto& texture : readManifest()) {
        SCOPED_TRACE(texture.file);
        Surface image = loadPng(pathOf(texture));
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(isOneFlatColour(image.get()));
    }
}

TEST(PngImage, FlatColourCheckSeesASinglePixelOfDifference) {
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 9));
    cairo_t* cr = cairo_create(image.get());
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
    cairo_paint(cr);
    EXPECT_TRUE(isOneFlatColour(image.get()));
    // A blue step of 0.01 is about 2.5 of 255 levels, enough to survive the rounding to eight
    // bits.
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.61);
    // The last pixel of the last row, which a check that stops early would miss.
    cairo_rectangle(cr, 15, 8, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(image.get());
    EXPECT_FALSE(isOneFlatColour(image.get()));
}

TEST(PngImage, RejectsFilesThatAreNotPngs) {
    const std::string path = testing::TempDir() + "not_a_png.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // checks read it.
    std::ofstream(path) << "plain text, not an image";
    EXPECT_FALSE(hasPngSignature(path));
    EXPECT_EQ(loadPng(path), nullptr);
    EXPECT_FALSE(hasPngSignature(path + ".missing"));
    EXPECT_EQ(loadPng(path + ".missing"), nullptr);
}

}  // namespace
