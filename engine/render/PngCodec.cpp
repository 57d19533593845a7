/*
 * Converts between PNG data and RGBA images with libpng's simplified API, and switches images
 * between straight and premultiplied alpha. readPngSize() avoids decoding: it walks the chunks
 * itself and checks their structure, leaving the compressed pixels unexamined. Failures come back
 * as an empty optional, an empty vector or false, not as exceptions from libpng.
 */
#include "engine/render/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace engine {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A chunk's length, type and CRC around its data.
constexpr size_t kChunkFrame = 12;
// The largest dimension PNG allows, which also makes the casts to int below lossless.
constexpr uint32_t kMaxPngDimension = 0x7FFFFFFF;

uint32_t readBigEndian(const uint8_t* bytes) {
    // The bytes are widened to unsigned first; a plain byte would promote to int, and shifting
    // 0x80 or more by 24 would not fit its positive range.
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

// The CRC-32 of PNG chunks (polynomial 0xEDB88320), over the chunk's type and data.
uint32_t chunkCrc(const uint8_t* bytes, size_t size) {
    // Built on the first call and reused: entry n is the CRC step for one byte, so the loop below
    // handles a byte per lookup instead of a bit.
    static const auto table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace

std::optional<PngSize> readPngSize(std::span<const uint8_t> bytes) {
    if (bytes.size() < sizeof kPngSignature ||
        !std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()))
        return std::nullopt;
    std::optional<PngSize> size;
    bool pixelData = false;
    // The subtraction cannot wrap: the signature check puts at within the data, and the length
    // check keeps each advance within it.
    for (size_t at = sizeof kPngSignature; bytes.size() - at >= kChunkFrame;) {
        const uint32_t length = readBigEndian(&bytes[at]);
        // Compared by subtraction, so a huge length cannot overflow a sum and slip through.
        if (length > bytes.size() - at - kChunkFrame)
            return std::nullopt;
        const uint8_t* type = &bytes[at + 4];
        // As the decoder does: a critical chunk must match its CRC, an ancillary one is only skipped.
        const bool critical = (type[0] & 0x20) == 0;
        // Bit 0x20 of the first type letter is its lower-case bit: 'I' (0x49) lacks it and is
        // critical, 't' (0x74) has it and is ancillary. The CRC covers the 4 type bytes plus the
        // data, and its stored value follows them.
        if (critical && chunkCrc(type, 4 + size_t{length}) != readBigEndian(type + 4 + length))
            return std::nullopt;
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        // IHDR must be the first chunk and may not appear again, so size is set before any other
        // chunk is accepted.
        if (header != (at == sizeof kPngSignature))
            return std::nullopt;
        if (header) {
            // A header of the wrong length reads as zero and is refused by the check below.
            const uint32_t width = length == 13 ? readBigEndian(type + 4) : 0;
            const uint32_t height = length == 13 ? readBigEndian(type + 8) : 0;
            if (width == 0 || height == 0 || width > kMaxPngDimension || height > kMaxPngDimension)
                return std::nullopt;
            size = PngSize{static_cast<int>(width), static_cast<int>(height)};
        }
        pixelData = pixelData || std::memcmp(type, "IDAT", 4) == 0;
        // Only IEND after at least one IDAT yields a size; data that stops earlier leaves the loop
        // and gives nullopt.
        if (std::memcmp(type, "IEND", 4) == 0)
            return pixelData ? size : std::nullopt;
        at += kChunkFrame + length;
    }
    return std::nullopt;
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Set between the two read steps: it asks libpng to convert whatever the file holds to four
    // 8-bit channels, and PNG_IMAGE_SIZE below depends on it.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::vector<uint8_t> encodePng(const Image& image) {
    // libpng reads width * height * 4 bytes from the pointer without knowing the buffer's size, so
    // a mismatch must be refused here.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        return {};
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first pass only computes the size needed; the second writes and sets size to the bytes
    // actually used, to which out is then trimmed.
    if (!png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

bool writePngFile(const Image& image, const std::string& path) {
    std::vector<uint8_t> bytes = encodePng(image);
    if (bytes.empty())
        return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose flushes buffered data, so a full disk may show only here. It stands first in the
    // expression so the file is closed even after a short write.
    return std::fclose(file) == 0 && written;
}

void premultiplyAlpha(Image& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        unsigned a = image.rgba[i + 3];
        // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        for (size_t c = 0; c < 3; ++c)
            image.rgba[i + c] = static_cast<uint8_t>((image.rgba[i + c] * a + 127) / 255);
    }
}

// Approximate inverse of premultiplyAlpha(), since rounding loses detail: 100 at alpha 128 gives
// (25500 + 64) / 128 = 199, not the 200 it came from.
void unpremultiplyAlpha(Image& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        unsigned a = image.rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Zero alpha would divide by zero and holds no colour to recover, so it gives black.
            // The cap handles channels larger than their alpha, which would otherwise exceed 255
            // and wrap in the cast.
            image.rgba[i + c] =
                a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (image.rgba[i + c] * 255 + a / 2) / a));
        }
    }
}

}  // namespace engine
