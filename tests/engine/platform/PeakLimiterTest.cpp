#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/PeakLimiter.h"

namespace engine {
namespace {

constexpr int rate = 44100;

// Stereo frames of a 440 Hz tone, the right channel a tenth of the left.
std::vector<float> tone(double amplitude, double seconds) {
    std::vector<float> frames;
    for (int i = 0; i < static_cast<int>(seconds * rate); ++i) {
        const float left = static_cast<float>(amplitude * std::sin(6.283185307179586 * 440 * i / rate));
        frames.push_back(left);
        frames.push_back(left / 10);
    }
    return frames;
}

// In blocks of uneven sizes, as a mixer hands them over.
std::vector<float> limited(std::vector<float> frames) {
    PeakLimiter limiter(rate, 2);
    const int sizes[] = {512, 37, 1, 256, 1024};
    size_t frame = 0;
    for (int block = 0; frame < frames.size() / 2; ++block) {
        const int count = std::min<int>(sizes[block % 5], static_cast<int>(frames.size() / 2 - frame));
        limiter.process(frames.data() + frame * 2, count);
        frame += static_cast<size_t>(count);
    }
    return frames;
}

TEST(PeakLimiter, PassesSoundUnderTheCeilingUntouchedOnlyDelayed) {
    const auto input = tone(0.85, 0.5);
    const auto output = limited(input);
    const size_t latency = static_cast<size_t>(PeakLimiter(rate, 2).latencyFrames());
    EXPECT_GT(latency, 0u);
    EXPECT_LT(latency, static_cast<size_t>(rate / 200)) << "under 5 ms";
    for (size_t i = 0; i < latency * 2; ++i)
        ASSERT_EQ(output[i], 0.0f) << i;
    for (size_t i = latency * 2; i < output.size(); ++i)
        ASSERT_EQ(output[i], input[i - latency * 2]) << i;
}

TEST(PeakLimiter, HoldsLoudSoundUnderTheCeilingWithOneSmoothGainAndThenRecovers) {
    // Silence, a sudden tone at three times full scale, a lone spike, then a quiet tone.
    std::vector<float> input(static_cast<size_t>(rate / 10) * 2, 0.0f);
    const auto loud = tone(3.0, 0.3);
    input.insert(input.end(), loud.begin(), loud.end());
    input.insert(input.end(), static_cast<size_t>(rate / 5) * 2, 0.0f);
    input[input.size() - rate / 10 * 2] = 4.0f;
    input[input.size() - rate / 10 * 2 + 1] = 0.4f;
    const auto quiet = tone(0.5, 0.6);
    input.insert(input.end(), quiet.begin(), quiet.end());

    const auto output = limited(input);
    const size_t latency = static_cast<size_t>(PeakLimiter(rate, 2).latencyFrames());
    double lastGain = 1;
    size_t lastFrame = 0;
    for (size_t frame = latency; frame < output.size() / 2; ++frame) {
        const float left = output[frame * 2];
        const float right = output[frame * 2 + 1];
        ASSERT_LE(std::abs(left), PeakLimiter::kCeiling * 1.00001f) << frame;
        const float in = input[(frame - latency) * 2];
        if (std::abs(in) < 0.05f)
            continue;
        // Both channels get the same gain: a clipped left channel would break the tenth.
        ASSERT_NEAR(right * 10, left, 1e-4f * std::abs(in)) << frame;
        const double gain = left / in;
        ASSERT_LE(gain, 1.0 + 1e-6) << frame;
        // The gain moves by no more than a look-ahead's share a frame.
        ASSERT_LE(std::abs(gain - lastGain), 0.02 * static_cast<double>(frame - lastFrame)) << frame;
        lastGain = gain;
        lastFrame = frame;
    }
    // Long after the last peak the quiet tone is back at its own level.
    for (size_t frame = output.size() / 2 - rate / 10; frame < output.size() / 2; ++frame)
        ASSERT_NEAR(output[frame * 2], input[(frame - latency) * 2], 0.005f) << frame;
}

}  // namespace
}  // namespace engine
