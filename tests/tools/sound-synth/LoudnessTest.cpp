#include <gtest/gtest.h>

#include <cmath>

#include "Loudness.h"
#include "Synth.h"

namespace synth {
namespace {

std::vector<float> sine(double hz, double amplitude, double seconds) {
    std::vector<float> x(static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>(amplitude *
                                  std::sin(6.283185307179586 * hz * static_cast<double>(i) / sampleRate));
    return x;
}

TEST(Loudness, ReadsTheMeterReferenceAndScalesWithLevel) {
    // A full-scale 997 Hz tone in one channel reads -3.01 on a loudness meter.
    const auto tone = sine(997, 1.0, 2.0);
    EXPECT_NEAR(loudestLoudness(tone, sampleRate, 0.4), -3.01, 0.05);
    EXPECT_NEAR(integratedLoudness(tone, sampleRate), -3.01, 0.05);
    EXPECT_NEAR(loudestLoudness(sine(997, 0.1, 2.0), sampleRate, 0.1), -23.01, 0.05);
    // The weighting lifts the highs and cuts the deep lows.
    EXPECT_GT(loudestLoudness(sine(4000, 1.0, 1.0), sampleRate, 0.4), -0.5);
    EXPECT_LT(loudestLoudness(sine(30, 1.0, 1.0), sampleRate, 0.4), -5.0);
}

TEST(Loudness, AShortSoundIsHeardWithSilenceAfterItAndSilenceIsGatedOut) {
    const auto blip = sine(997, 1.0, 0.05);
    EXPECT_NEAR(loudestLoudness(blip, sampleRate, 0.1), -6.0, 0.2);
    EXPECT_EQ(loudestLoudness(std::vector<float>(1000, 0.0f), sampleRate, 0.1), kSilentLufs);

    // Nine seconds of silence after a second of tone would read 10 LU lower ungated; only the blocks that
    // overlap the tone's end count at all.
    auto gappy = sine(997, 1.0, 1.0);
    gappy.resize(gappy.size() * 10, 0.0f);
    EXPECT_NEAR(integratedLoudness(gappy, sampleRate), -3.01, 1.0);
}

}  // namespace
}  // namespace synth
