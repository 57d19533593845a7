/*
 * Computes loudness in LUFS for one channel. Both public functions first run the samples through
 * the K-weighting filters and square them; one then looks for the loudest sliding window, the
 * other averages overlapping blocks after leaving out the quiet ones. Averaging is done on mean
 * squares, and lufs converts to the logarithmic scale for results and gates.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"

namespace synth {
namespace {

// The K-weighting of loudness meters: a shelf that lifts the highs by 4 dB, then a high-pass at 38 Hz.
std::vector<double> kWeightedSquares(const std::vector<float>& samples, int sampleRate, size_t minimumSize) {
    const double pi = 3.141592653589793;
    const double rate = sampleRate;
    Biquad shelf;
    {
        const double k = std::tan(pi * 1681.974450955533 / rate);
        const double q = 0.7071752369554196;
        const double vh = std::pow(10.0, 3.999843853973347 / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        shelf = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }
    Biquad rumble = Biquad::highPass(rate, 38.13547087602444, 0.5003270373238773);
    // Keeps the poles of the high-pass but drops the scaling of its numerator, which is how the
    // K-weighting standard writes this stage. At 48 kHz that factor is about 0.995, or 0.04 dB.
    rumble.b0 = 1;
    rumble.b1 = -2;
    rumble.b2 = 1;
    // A sound shorter than the measuring window is extended with silence, so there is at least one
    // full window to measure.
    std::vector<double> squares(std::max(samples.size(), minimumSize), 0.0);
    for (size_t i = 0; i < squares.size(); ++i) {
        const double y = rumble.run(shelf.run(i < samples.size() ? samples[i] : 0.0));
        squares[i] = y * y;
    }
    return squares;
}

double lufs(double meanSquare) {
    // A mean square of 0.01 gives -20.691. Zero has no logarithm, so it gets the silent floor
    // directly.
    return meanSquare > 0 ? std::max(kSilentLufs, -0.691 + 10 * std::log10(meanSquare)) : kSilentLufs;
}

}  // namespace

double loudestLoudness(const std::vector<float>& samples, int sampleRate, double seconds) {
    // 0.1 s at 44100 Hz is 4410 samples. The minimum of 1 keeps the division at the end valid.
    const size_t window = std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * sampleRate)));
    const auto squares = kWeightedSquares(samples, sampleRate, window);
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < squares.size(); ++i) {
        // A running sum avoids adding up the whole window again for each position: the newest
        // square comes in and the one that fell out is taken away. With a window of 3, the sum at
        // i = 3 covers 1 to 3.
        sum += squares[i];
        if (i >= window)
            sum -= squares[i - window];
        // Positions before the first full window are not compared.
        if (i + 1 >= window)
            loudest = std::max(loudest, sum);
    }
    return lufs(loudest / static_cast<double>(window));
}

double integratedLoudness(const std::vector<float>& samples, int sampleRate) {
    // Blocks of 400 ms start 100 ms apart, so neighbours overlap by three quarters: 19200 and 4800
    // samples at 48 kHz. A tail that fills no block is left out.
    const size_t block = static_cast<size_t>(sampleRate) * 4 / 10;
    const size_t hop = block / 4;
    const auto squares = kWeightedSquares(samples, sampleRate, block);
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= squares.size(); start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i)
            sum += squares[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    // Averages the blocks louder than the gate, and gives 0 when none is, which lufs turns into
    // the silent floor.
    auto gatedMean = [&blocks](double gate) {
        double sum = 0;
        size_t count = 0;
        for (double meanSquare : blocks) {
            if (lufs(meanSquare) > gate) {
                sum += meanSquare;
                ++count;
            }
        }
        return count > 0 ? sum / static_cast<double>(count) : 0.0;
    };
    // The first pass drops near-silence below -70, and its result sets the second gate 10 lower.
    // With -20 from the first pass, a quiet passage at -35 no longer pulls the result down.
    const double ungated = gatedMean(-70);
    return lufs(gatedMean(lufs(ungated) - 10));
}

}  // namespace synth
