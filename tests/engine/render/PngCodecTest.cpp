#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Image checkerboard() {
    Image image;
    image.width = 3;
    image.height = 2;
    image.rgba = {255, 0,  0,  255, 0,   255, 0,  128, 0, 0, 255, 0,  //
                  10,  20, 30, 40,  200, 100, 50, 255, 1, 2, 3,   4};
    return image;
}

TEST(PngCodec, RoundTripKeepsEveryPixelAndTheRowOrder) {
    Image original = checkerboard();
    std::vector<uint8_t> bytes = encodePng(original);
    ASSERT_FALSE(bytes.empty());
    std::optional<Image> decoded = decodePng(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(PngCodec, RejectsGarbageTruncatedAndEmptyInput) {
    std::vector<uint8_t> bytes = encodePng(checkerboard());
    std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(bytes.size() / 2));
    std::vector<uint8_t> garbage(64, 0x5A);
    EXPECT_FALSE(decodePng(truncated));
    EXPECT_FALSE(decodePng(garbage));
    EXPECT_FALSE(decodePng({}));
}

TEST(PngCodec, EncodeRefusesAnImageWhosePixelsDoNotMatchItsSize) {
    Image image = checkerboard();
    image.rgba.pop_back();
    EXPECT_TRUE(encodePng(image).empty());
    EXPECT_TRUE(encodePng(Image{}).empty());
}

TEST(PngCodec, PremultiplyAndBack) {
    Image image;
    image.width = 2;
    image.height = 1;
    image.rgba = {200, 100, 50, 128, 90, 90, 90, 0};
    premultiplyAlpha(image);
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{100, 50, 25, 128, 0, 0, 0, 0}));
    unpremultiplyAlpha(image);
    EXPECT_NEAR(image.rgba[0], 200, 1);
    EXPECT_NEAR(image.rgba[1], 100, 1);
    EXPECT_NEAR(image.rgba[2], 50, 1);
    EXPECT_EQ(image.rgba[4], 0);
}

}  // namespace
}  // namespace engine
