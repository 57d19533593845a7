/*
 * Reads PNG files through cairo for the texture tests and compares their raw pixels. The signature
 * check looks only at the first bytes, while loading decodes the whole picture.
 */
#include "PngImage.h"

#include <cstdint>
#include <cstring>
#include <fstream>

bool hasPngSignature(const std::string& path) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream file(path, std::ios::binary);
    unsigned char head[8] = {};
    file.read(reinterpret_cast<char*>(head), sizeof head);
    // A missing or shorter file gives a smaller count and so fails before the bytes are compared.
    return file.gcount() == sizeof head && std::memcmp(head, signature, sizeof head) == 0;
}

Surface loadPng(const std::string& path) {
    Surface image(cairo_image_surface_create_from_png(path.c_str()));
    // Cairo reports failure through an error surface, not a null pointer, so the status must be
    // asked.
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    return image;
}

bool isOneFlatColour(cairo_surface_t* image) {
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    if (width == 0 || height == 0) {
        return true;
    }
    std::uint32_t first;
    std::memcpy(&first, data, sizeof first);
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which may exceed four times the width.
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row + 4 * x, sizeof pixel);
            if (pixel != first) {
                return false;
            }
        }
    }
    return true;
}
