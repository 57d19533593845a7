#pragma once

#include <optional>
#include <string>
#include <vector>

namespace meter {

struct DecodedSound {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;  // the first channel
};

// The decoded OGG Vorbis file, or nothing when it is missing or does not decode to the end.
std::optional<DecodedSound> readOggVorbis(const std::string& path);

}  // namespace meter
