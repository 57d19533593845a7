/*
 * Checks the measuring functions of Measures.h on synthetic signals whose right answers follow
 * from arithmetic. Half-second mixes of equally loud sines come from tones(), go through the peak,
 * band-energy and high-pass functions, and are compared with the expected value within a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Measures.h"

namespace meter {
namespace {

constexpr int rate = 44100;

std::vector<float> tones(std::initializer_list<double> hertz, double phase = 0) {
    std::vector<float> x(rate / 2);
    // Sines add up without scaling, so three of them can reach 1.2; float samples hold that
    // unclipped.
    for (size_t i = 0; i < x.size(); ++i) {
        double sum = 0;
        for (double hz : hertz)
            sum += 0.4 * std::sin(6.283185307179586 * hz * static_cast<double>(i) / rate + phase);
        x[i] = static_cast<float>(sum);
    }
    return x;
}

TEST(Measures, TruePeakFindsThePeakBetweenTheSamples) {
    // A quarter of the sample rate, shifted by 45 degrees: every sample sits at 0.707 of the crest.
    const auto x = tones({rate / 4.0}, 0.7853981633974483);
    float samplePeak = 0;
    for (float v : x)
        samplePeak = std::max(samplePeak, std::abs(v));
    EXPECT_NEAR(samplePeak, 0.4 * 0.7071, 1e-3);
    EXPECT_NEAR(truePeak(x), 0.4, 0.01);
}

TEST(Measures, EnergyShareAndTheSmallSpeakerHighPass) {
    const auto x = tones({100, 250, 1000});
    // The three tones have equal amplitude and so equal energy; a band that holds one of them
    // holds a third.
    EXPECT_NEAR(energyShare(x, rate, 0, 150), 1.0 / 3, 0.01);
    EXPECT_NEAR(energyShare(x, rate, 150, 400), 1.0 / 3, 0.01);

    const auto low = highPassed(tones({100}), rate, 400);
    const auto high = highPassed(tones({2000}), rate, 400);
    auto rms = [](const std::vector<float>& v) {
        double sum = 0;
        // Skips the first half, where the filter is still settling after the tone's abrupt start.
        for (size_t i = v.size() / 2; i < v.size(); ++i)
            sum += v[i] * v[i];
        return std::sqrt(sum / static_cast<double>(v.size() / 2));
    };
    EXPECT_LT(decibels(rms(low) / rms(tones({100}))), -40) << "two octaves under the corner";
    EXPECT_NEAR(decibels(rms(high) / rms(tones({2000}))), 0, 0.1);
}

}  // namespace
}  // namespace meter
