#pragma once

#include <vector>

#include "Recipe.h"

namespace synth {

inline constexpr int sampleRate = 44100;

// Mono samples in [-peak, peak]. A looping recipe renders exactly its length, with every tail that runs past
// the end added to the start, so the last sample leads into the first.
std::vector<float> render(const Recipe& recipe);

}  // namespace synth
