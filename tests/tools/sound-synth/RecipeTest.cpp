/*
 * Pins down the recipe text format: note names, sequences, timed notes, mastering settings,
 * variants and error messages. Each parser test hands a short recipe to parseRecipe, checks that
 * the error is empty, and then compares the parsed fields with values worked out by hand. The last
 * test goes the other way and compares the exact error text for broken recipes.
 */
#include <gtest/gtest.h>

#include "Recipe.h"

namespace synth {
namespace {

TEST(NoteFrequency, NamesNotesOfTheEqualTemperedScale) {
    EXPECT_DOUBLE_EQ(noteFrequency("a4"), 440.0);
    EXPECT_NEAR(noteFrequency("c4"), 261.626, 1e-3);
    EXPECT_NEAR(noteFrequency("f#3"), 184.997, 1e-3);
    EXPECT_NEAR(noteFrequency("bb2"), 116.541, 1e-3);
    EXPECT_DOUBLE_EQ(noteFrequency("a5"), 880.0);
    // An unreadable name gives exactly 0. The cases include empty text, a letter outside the
    // scale, a missing octave and an octave out of range.
    for (const std::string bad : {"", "h4", "a", "a9", "ax4", "a44"})
        EXPECT_EQ(noteFrequency(bad), 0.0) << bad;
}

TEST(ParseRecipe, LaysSequencesOutOnTheBeat) {
    const auto parsed = parseRecipe(
        "bpm 120   # two beats a second\n"
        "bars 2\n"
        "loop\n"
        "instrument lead wave square gain 0.3 lowpass 2000\n"
        "seq lead 0.5 c4 - . e4+g4 f#4!\n"
        "seq lead 1 a4\n");
    ASSERT_EQ(parsed.error, "");
    const Recipe& recipe = parsed.recipe;
    EXPECT_TRUE(recipe.loop);
    // At 120 bpm a beat lasts 0.5 s, so 2 bars of 4 beats take 4 s.
    EXPECT_DOUBLE_EQ(recipe.length, 4.0);
    EXPECT_EQ(recipe.instruments.at("lead").wave, Wave::square);
    EXPECT_DOUBLE_EQ(recipe.instruments.at("lead").lowpass, 2000);

    struct Expected {
        double start, duration, pitch, velocity;
    };
    // A step of 0.5 beat lasts 0.25 s. The "-" stretches c4 to two steps, the "." leaves 0.5 to
    // 0.75 silent, "+" starts two notes together, and "!" raises the velocity to 1.4. The second
    // seq line of the same instrument carries on at 1.25, where the first one ended, with steps of
    // a whole beat.
    const std::vector<Expected> expected = {
        {0.0, 0.5, noteFrequency("c4"), 1.0},  // held over the "-"
        {0.75, 0.25, noteFrequency("e4"), 1.0}, {0.75, 0.25, noteFrequency("g4"), 1.0},
        {1.0, 0.25, noteFrequency("f#4"), 1.4}, {1.25, 0.5, noteFrequency("a4"), 1.0},
    };
    // Stops here on a wrong count, because the loop indexes both lists. The notes are also
    // expected in this order.
    ASSERT_EQ(recipe.notes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(recipe.notes[i].start, expected[i].start) << i;
        EXPECT_DOUBLE_EQ(recipe.notes[i].duration, expected[i].duration) << i;
        EXPECT_DOUBLE_EQ(recipe.notes[i].pitch, expected[i].pitch) << i;
        EXPECT_DOUBLE_EQ(recipe.notes[i].velocity, expected[i].velocity) << i;
    }
}

TEST(ParseRecipe, ReadsTimedNotesWithGlides) {
    // The numbers after the instrument are start and duration in seconds, then the pitch in hertz
    // and the pitch to glide to.
    const auto parsed = parseRecipe("length 0.5\ninstrument pop\nnote pop 0.1 0.2 900 450 velocity 0.5\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.recipe.notes.size(), 1u);
    const Note& note = parsed.recipe.notes[0];
    EXPECT_DOUBLE_EQ(note.start, 0.1);
    EXPECT_DOUBLE_EQ(note.duration, 0.2);
    EXPECT_DOUBLE_EQ(note.pitch, 900);
    EXPECT_DOUBLE_EQ(note.glideTo, 450);
    EXPECT_DOUBLE_EQ(note.velocity, 0.5);
}

TEST(ParseRecipe, ReadsMasteringFiltersAndVariants) {
    const auto parsed = parseRecipe(
        "length 0.2\nloudness -14.5\ndrive 3\n"
        "instrument body wave saw bandpass 220 q 3 drive 2.5\n"
        "note body 0 0.1 110\n"
        "variant 30 -1\nvariant -45 0.5\n");
    ASSERT_EQ(parsed.error, "");
    const Recipe& recipe = parsed.recipe;
    EXPECT_EQ(recipe.loudness, -14.5);
    EXPECT_DOUBLE_EQ(recipe.drive, 3);
    const Instrument& body = recipe.instruments.at("body");
    EXPECT_DOUBLE_EQ(body.bandpass, 220);
    EXPECT_DOUBLE_EQ(body.q, 3);
    EXPECT_DOUBLE_EQ(body.drive, 2.5);
    // Must stop the test on a wrong count, since variants[1] is read next.
    ASSERT_EQ(recipe.variants.size(), 2u);
    EXPECT_DOUBLE_EQ(recipe.variants[1].cents, -45);
    EXPECT_DOUBLE_EQ(recipe.variants[1].decibels, 0.5);
}

TEST(ParseRecipe, ReportsTheFirstBadLine) {
    // Line numbers count from 1. A value that cannot be read and one out of range get different
    // messages, as the two loudness cases show. A missing level leaves the end of the variant
    // message empty, and a recipe without notes is reported without a line number because no
    // single line is to blame.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"length 1\nvolume 3\n", "line 2: unknown keyword volume"},
        {"instrument a wave organ\n", "line 1: unknown wave organ"},
        {"instrument a colour red\n", "line 1: unknown instrument setting colour"},
        {"instrument a gain -1\n", "line 1: bad value for gain: -1"},
        {"instrument a gain\n", "line 1: no value for gain"},
        {"length 1\nnote b 0 1 a4\n", "line 2: unknown instrument b"},
        {"instrument a\nseq a 0.5 c4 q9\n", "line 2: bad note q9"},
        {"instrument a\nseq a 0 c4\n", "line 2: bad step 0"},
        {"instrument a\nnote a 0 0 a4\n", "line 2: bad duration 0"},
        {"echo 0.2 1.5\n", "line 1: bad echo feedback"},
        {"instrument a q 0\n", "line 1: bad value for q: 0"},
        {"loudness 2\n", "line 1: loudness must be below 0 LUFS"},
        {"loudness loud\n", "line 1: bad value for loudness: loud"},
        {"variant 20\n", "line 1: bad level for variant: "},
        {"length 1\ninstrument a\n", "the recipe has no notes"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(parseRecipe(text).error, error) << text;
}

}  // namespace
}  // namespace synth
