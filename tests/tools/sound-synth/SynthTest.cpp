#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Recipe.h"
#include "Synth.h"

namespace synth {
namespace {

float peakOf(const std::vector<float>& samples, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

Recipe oneNote(bool loop, double start) {
    auto parsed = parseRecipe("length 1\ninstrument tone wave sine attack 0.001 release 0.2\nnote tone " +
                              std::to_string(start) + " 0.3 440\n" + (loop ? "loop\n" : ""));
    EXPECT_EQ(parsed.error, "");
    return parsed.recipe;
}

TEST(Render, ScalesToThePeakAndLastsTheLength) {
    const auto samples = render(oneNote(false, 0.1));
    EXPECT_EQ(samples.size(), static_cast<size_t>(sampleRate));
    EXPECT_NEAR(peakOf(samples, 0, samples.size()), 0.8f, 1e-6);
    EXPECT_EQ(peakOf(samples, 0, sampleRate / 20), 0.0f) << "silent before the note starts";
    EXPECT_EQ(peakOf(samples, sampleRate * 7 / 10, samples.size()), 0.0f) << "silent after its release";
}

TEST(Render, ALoopWrapsTailsPastTheEndToTheStart) {
    // The note starts 0.1 s before the end and sounds for 0.5 s with its release.
    const auto looped = render(oneNote(true, 0.9));
    const auto cut = render(oneNote(false, 0.9));
    EXPECT_GT(peakOf(looped, 0, sampleRate / 10), 0.3f);
    EXPECT_EQ(peakOf(cut, 0, sampleRate / 10), 0.0f);
    // The join is as smooth as the rest of the tone.
    const float joint = std::abs(looped.front() - looped.back());
    EXPECT_LT(joint, 2 * 0.8f * std::sin(3.14159f * 440 / sampleRate) + 1e-3f);
}

TEST(Render, IsTheSameEveryTime) {
    auto parsed = parseRecipe("length 0.2\ninstrument hiss wave noise\nnote hiss 0 0.1 1000\n");
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(render(parsed.recipe), render(parsed.recipe));
}

}  // namespace
}  // namespace synth
