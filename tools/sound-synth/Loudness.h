#pragma once

#include <vector>

namespace synth {

// What the loudness of silence reads.
inline constexpr double kSilentLufs = -120;

// Loudness of a mono signal on the LUFS scale (K-weighted mean square, no channel weighting): the loudest
// stretch of the given length. A sound shorter than the stretch is heard with silence after it.
double loudestLoudness(const std::vector<float>& samples, int sampleRate, double seconds);

// The gated loudness of a whole mono signal: 400 ms blocks overlapping by three quarters, blocks under
// -70 LUFS and then those 10 LU under the mean of the rest left out.
double integratedLoudness(const std::vector<float>& samples, int sampleRate);

}  // namespace synth
