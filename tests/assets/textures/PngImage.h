#pragma once

#include <cairo.h>

#include <memory>
#include <string>

struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

// True when the file starts with the eight-byte PNG signature.
bool hasPngSignature(const std::string& path);

// Decodes a PNG; null when the file is missing or not a valid PNG.
Surface loadPng(const std::string& path);

// True when every pixel of the image has the same colour and alpha.
bool isOneFlatColour(cairo_surface_t* image);
