#pragma once

#include <string>
#include <vector>

#include "Recipe.h"

namespace synth {

inline constexpr int sampleRate = 44100;

struct Render {
    std::vector<float> samples;  // mono, within [-peak, peak]
    std::string error;           // the recipe's loudness cannot be reached under its peak
};

// The recipe as written (variant 0) or one of its variants (1 and up). A looping recipe renders exactly its
// length, with every tail that runs past the end added to the start, so the last sample leads into the
// first. With a loudness the render is brought to it and a peak limiter holds it under the peak; without,
// it is scaled to the peak.
Render render(const Recipe& recipe, size_t variant = 0);

}  // namespace synth
