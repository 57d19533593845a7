/*
 * Checks PNG encoding, decoding, reading only the size, and the conversion to and from
 * premultiplied alpha. The tests start from a tiny image, encode it, then damage copies of the
 * bytes in chosen places. Failure shows in the result: an empty byte vector from the encoder, an
 * empty optional from the two readers.
 */
#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

// The pixels all differ, so a swapped row or channel shows. One has full blue with zero alpha,
// which survives the round trip only if the codec leaves colours unmultiplied.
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
    // 3 x 2 pixels need 24 bytes; 23 are left.
    image.rgba.pop_back();
    EXPECT_TRUE(encodePng(image).empty());
    EXPECT_TRUE(encodePng(Image{}).empty());
}

// The offset of the first chunk of the type in a PNG's bytes.
size_t chunkAt(const std::vector<uint8_t>& bytes, const char* type) {
    // Skips the 8-byte signature. Each chunk is a 4-byte big-endian length, a 4-byte type, the
    // data and a 4-byte CRC, so the next one starts 12 + length further on: after IHDR with its 13
    // bytes, at 8 + 25 = 33. Without a match the result lies past the last whole chunk, so callers
    // ask for types that are present.
    size_t at = 8;
    while (at + 12 <= bytes.size() && std::memcmp(&bytes[at + 4], type, 4) != 0) {
        const size_t length = (size_t{bytes[at]} << 24) | (size_t{bytes[at + 1]} << 16) |
                              (size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        at += 12 + length;
    }
    return at;
}

TEST(PngCodec, TheSizeIsReadFromAWholeFileWithoutDecodingIt) {
    const std::vector<uint8_t> whole = encodePng(checkerboard());
    ASSERT_FALSE(whole.empty());
    std::vector<uint8_t> badPixelCrc = whole;
    // The data starts 8 bytes into the chunk. The header is still intact, but a size must not be
    // given for a file with damaged pixel data.
    badPixelCrc[chunkAt(whole, "IDAT") + 8] ^= 0xFF;
    std::vector<uint8_t> badHeaderCrc = whole;
    // The second byte of the width: 3 becomes 65539, a possible size that only the CRC exposes.
    badHeaderCrc[chunkAt(whole, "IHDR") + 9] ^= 0x01;
    std::vector<uint8_t> noPixels(whole.begin(),
                                  whole.begin() + static_cast<ptrdiff_t>(chunkAt(whole, "IDAT")));
    // Joins the part before the pixel data to the end chunk, so the chunks that remain are whole
    // and only IDAT is absent.
    noPixels.insert(noPixels.end(), whole.begin() + static_cast<ptrdiff_t>(chunkAt(whole, "IEND")),
                    whole.end());
    const std::vector<uint8_t> noEnd(whole.begin(),
                                     whole.begin() + static_cast<ptrdiff_t>(chunkAt(whole, "IEND")));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool sized;
    };
    const std::vector<Case> cases = {
        {"whole", whole, true},
        {"pixel data off its CRC", badPixelCrc, false},
        {"header off its CRC", badHeaderCrc, false},
        {"no pixel data", noPixels, false},
        {"no end chunk", noEnd, false},
        {"cut in half", {whole.begin(), whole.begin() + static_cast<ptrdiff_t>(whole.size() / 2)}, false},
        {"garbage", std::vector<uint8_t>(64, 0x5A), false},
        {"empty", {}, false},
    };
    for (const Case& row : cases) {
        const std::optional<PngSize> size = readPngSize(row.bytes);
        EXPECT_EQ(size.has_value(), row.sized) << row.name;
        if (size) {
            EXPECT_EQ(size->width, 3);
            EXPECT_EQ(size->height, 2);
        }
    }
}

TEST(PngCodec, PremultiplyAndBack) {
    Image image;
    image.width = 2;
    image.height = 1;
    image.rgba = {200, 100, 50, 128, 90, 90, 90, 0};
    premultiplyAlpha(image);
    // 200 * 128 / 255 = 100.4 is stored as 100. Going back gives 100 * 255 / 128 = 199.2, hence
    // the tolerance of 1 below.
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{100, 50, 25, 128, 0, 0, 0, 0}));
    unpremultiplyAlpha(image);
    EXPECT_NEAR(image.rgba[0], 200, 1);
    EXPECT_NEAR(image.rgba[1], 100, 1);
    EXPECT_NEAR(image.rgba[2], 50, 1);
    // With alpha 0 the colour is lost and there is nothing to divide by, so it stays 0.
    EXPECT_EQ(image.rgba[4], 0);
}

}  // namespace
}  // namespace engine
