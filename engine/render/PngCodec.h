#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Decodes a PNG of any colour type to straight (not premultiplied) RGBA, rows top to bottom.
// Returns nothing for bytes that are not a whole, valid PNG.
std::optional<Image> decodePng(std::span<const uint8_t> bytes);

struct PngSize {
    int width = 0;
    int height = 0;
};

// The size of a whole PNG without decoding its pixels: the signature, the header chunk first, every chunk
// within the bytes, each critical one matching its CRC, pixel data, and the end chunk. Nothing for anything
// else.
std::optional<PngSize> readPngSize(std::span<const uint8_t> bytes);

// Encodes straight RGBA to PNG bytes; empty on failure.
std::vector<uint8_t> encodePng(const Image& image);

// Writes the image as a PNG file; false when the file cannot be written.
bool writePngFile(const Image& image, const std::string& path);

// Scales r, g, b by a in place, as textures expect them.
void premultiplyAlpha(Image& image);
// Divides r, g, b by a in place (fully transparent pixels become transparent black).
void unpremultiplyAlpha(Image& image);

}  // namespace engine
