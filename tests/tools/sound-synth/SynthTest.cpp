/*
 * Renders small recipes and checks the samples by peak, RMS, zero crossings and loudness. Recipe
 * text goes through parseRecipe and then render, and the helpers measure chosen stretches of the
 * result. The stretches are picked from the note times in the recipe, so changing a start,
 * duration or release means working them out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Loudness.h"
#include "Recipe.h"
#include "Synth.h"

namespace synth {
namespace {

// Looks at samples from up to but not including to, which must not exceed the size. An empty
// stretch gives 0.
float peakOf(const std::vector<float>& samples, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// The note is held for 0.3 s and released over 0.2 s, so it sounds for 0.5 s from its start.
Recipe oneNote(bool loop, double start) {
    auto parsed = parseRecipe("length 1\ninstrument tone wave sine attack 0.001 release 0.2\nnote tone " +
                              std::to_string(start) + " 0.3 440\n" + (loop ? "loop\n" : ""));
    // EXPECT and not ASSERT: the fatal kind returns without a value and does not compile in a
    // function that returns one.
    EXPECT_EQ(parsed.error, "");
    return parsed.recipe;
}

TEST(Render, ScalesToThePeakAndLastsTheLength) {
    const auto samples = render(oneNote(false, 0.1)).samples;
    EXPECT_EQ(samples.size(), static_cast<size_t>(sampleRate));
    // The recipe sets neither peak nor loudness, so this is the default peak.
    EXPECT_NEAR(peakOf(samples, 0, samples.size()), 0.8f, 1e-6);
    EXPECT_EQ(peakOf(samples, 0, sampleRate / 20), 0.0f) << "silent before the note starts";
    // The note ends at 0.1 + 0.3 + 0.2 = 0.6 s; the check starts at 0.7 s.
    EXPECT_EQ(peakOf(samples, sampleRate * 7 / 10, samples.size()), 0.0f) << "silent after its release";
}

TEST(Render, ALoopWrapsTailsPastTheEndToTheStart) {
    // The note starts 0.1 s before the end and sounds for 0.5 s with its release.
    const auto looped = render(oneNote(true, 0.9)).samples;
    const auto cut = render(oneNote(false, 0.9)).samples;
    EXPECT_GT(peakOf(looped, 0, sampleRate / 10), 0.3f);
    EXPECT_EQ(peakOf(cut, 0, sampleRate / 10), 0.0f);
    // The join is as smooth as the rest of the tone.
    const float joint = std::abs(looped.front() - looped.back());
    // Neighbouring samples of a sine with peak A differ by at most 2 * A * sin(pi * hz / rate).
    // The added 1e-3 is slack.
    EXPECT_LT(joint, 2 * 0.8f * std::sin(3.14159f * 440 / sampleRate) + 1e-3f);
}

TEST(Render, IsTheSameEveryTime) {
    auto parsed = parseRecipe("length 0.2\ninstrument hiss wave noise\nnote hiss 0 0.1 1000\n");
    ASSERT_EQ(parsed.error, "");
    // Noise has to come out identical on repeated renders, down to the last bit.
    EXPECT_EQ(render(parsed.recipe).samples, render(parsed.recipe).samples);
}

Recipe parsed(const std::string& text) {
    auto result = parseRecipe(text);
    EXPECT_EQ(result.error, "") << text;
    return result.recipe;
}

// RMS over a half-open stretch; to must be greater than from, or the division is by zero.
double rmsOf(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(Render, MastersToTheLoudnessUnderThePeak) {
    // A soft tone with a hard click on it: the click is limited, the tone brought up.
    const std::string sound =
        "length 0.5\npeak 0.85\ninstrument tone attack 0.01 release 0.05\ninstrument click wave noise attack "
        "0 "
        "release 0.001 gain 4\nnote tone 0 0.4 600\nnote click 0.1 0.002 1000\n";
    // The loudness line is appended to the shared text, so the three targets master the same
    // sound.
    for (double target : {-30.0, -12.0, -6.0}) {
        const auto out = render(parsed(sound + "loudness " + std::to_string(target) + "\n"));
        ASSERT_EQ(out.error, "") << target;
        EXPECT_NEAR(loudestLoudness(out.samples, sampleRate, 0.1), target, 0.1) << target;
        EXPECT_LE(peakOf(out.samples, 0, out.samples.size()), 0.85f) << target;
    }
    // A loop is measured as a whole.
    const auto loop =
        render(parsed("length 2\nloop\nloudness -20\ninstrument tone attack 0.01 release 0.3\nnote tone 0 "
                      "0.5 440\nnote tone 1 "
                      "0.5 660\n"));
    // This uses the integrated measure, while the one-shot sound above is judged by its loudest
    // 0.1 s.
    EXPECT_NEAR(integratedLoudness(loop.samples, sampleRate), -20, 0.1);
    // A quiet ceiling cannot carry a loud sound.
    EXPECT_NE(render(parsed(sound + "peak 0.05\nloudness -3\n")).error, "");
}

TEST(Render, VariantsShiftPitchAndLevelAndDrawTheirOwnNoise) {
    const Recipe recipe = parsed(
        "length 0.5\nloudness -20\ninstrument tone attack 0.01\ninstrument hiss wave noise gain 0.01\nnote "
        "tone 0 "
        "0.4 500\nnote hiss 0 0.4 1000\nvariant 1200 -3\n");
    // Counts sign changes, two per cycle: 500 Hz over 0.4 s gives about 400. The hiss is mixed in
    // at a gain of 0.01 so that it hardly adds any.
    auto crossings = [](const std::vector<float>& x) {
        int count = 0;
        for (size_t i = 1; i < x.size(); ++i)
            count += (x[i - 1] < 0) != (x[i] < 0);
        return count;
    };
    // Index 0 is the recipe as written, and index 1 is its first variant line.
    const auto plain = render(recipe, 0).samples;
    const auto shifted = render(recipe, 1).samples;
    EXPECT_NEAR(crossings(shifted) / static_cast<double>(crossings(plain)), 2.0, 0.05) << "an octave up";
    // The variant's -3 dB comes on top of the -20 target.
    EXPECT_NEAR(loudestLoudness(shifted, sampleRate, 0.1), -23, 0.1);

    const Recipe hiss =
        parsed("length 0.1\ninstrument hiss wave noise\nnote hiss 0 0.05 1000\nvariant 0 0\n");
    // This variant changes neither pitch nor level, so a difference can come only from the noise.
    EXPECT_NE(render(hiss, 0).samples, render(hiss, 1).samples);
}

TEST(Render, BandPassAndDriveShapeAnInstrument) {
    // The band-pass keeps its centre and cuts three octaves above it.
    const auto band =
        render(parsed("length 1\ninstrument tone bandpass 300 q 2 attack 0.01\nnote tone 0 0.4 300\n"
                      "note tone 0.5 0.4 2400\n"))
            .samples;
    // The notes sound from 0 to 0.4 s and from 0.5 to 0.9 s; each stretch skips the first 0.1 s of
    // its note.
    EXPECT_GT(rmsOf(band, sampleRate / 10, sampleRate * 4 / 10),
              10 * rmsOf(band, sampleRate * 6 / 10, sampleRate * 9 / 10));
    // Drive squares a sine off: more of it sits near its peak.
    const auto clean =
        render(parsed("length 0.5\ninstrument tone attack 0.01\nnote tone 0 0.4 300\n")).samples;
    const auto driven =
        render(parsed("length 0.5\ninstrument tone attack 0.01 drive 4\nnote tone 0 0.4 300\n")).samples;
    const size_t from = sampleRate / 10;
    const size_t to = sampleRate * 3 / 10;
    // A pure sine has an RMS of its peak / sqrt(2), or 0.707; a square wave would have 1. Dividing
    // by the 0.8 peak makes the results comparable.
    EXPECT_NEAR(rmsOf(clean, from, to) / 0.8, 0.707, 0.01);
    EXPECT_GT(rmsOf(driven, from, to) / 0.8, 0.9);
    const auto drivenMix =
        render(parsed("length 0.5\ndrive 4\ninstrument tone attack 0.01\nnote tone 0 0.4 300\n")).samples;
    // Here drive stands on its own line, not among the instrument's settings.
    EXPECT_GT(rmsOf(drivenMix, from, to) / 0.8, 0.9) << "the whole mix";
}

}  // namespace
}  // namespace synth
