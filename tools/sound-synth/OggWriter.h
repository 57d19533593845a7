#pragma once

#include <string>
#include <vector>

namespace synth {

// Encodes mono samples as OGG Vorbis at path (through a temporary file). Returns an error message, empty on
// success.
std::string writeOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate,
                           float quality);

}  // namespace synth
