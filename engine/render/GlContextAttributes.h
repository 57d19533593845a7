#pragma once

namespace engine {

// Bits of the window's default framebuffer, asked of the application before the context exists.
struct GlContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24;
    int stencil = 8;
    int multisamplingCount = 0;
};

}  // namespace engine
