// Checks the rendered sounds: every file the game plays decodes, has a sensible length and level, and the
// music loops without a click; at the volumes the game gives them the sounds keep their balance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameSounds.h"
#include "Measures.h"
#include "OggReader.h"

namespace {

// Base names without folder or extension; decode adds both.
const std::vector<std::string> effects = {
    "button_touch",
    "alert_move",
    "alert_win_appeared",
    "alert_win_coins_transfer",
    "alert_lose_appeared",
    "tip_appeared_hint",
    "error",
    "character_idle_touch",
    "character_exercises_touch",
    "equipment_dress",
    "inventory_set_equipped",
    "game_nodes_appear",
    "game_nodes_impact",
    "game_letter_touch",
    "game_letter_touch_covered",
    "use_hint_word",
    "task_common_hit",
    "task_squid_jump",
    "task_boss_hit",
    "task_boss_impact",
    "task_viral_hit",
    "task_ice_hit",
    "task_viral_spread",
    "task_ice_spread",
    "barrier_bomb_boom",
    "barrier_wall_hit",
    "barrier_chain_hit",
    "barrier_earth_hit",
    "barrier_trash_hit",
};
const std::vector<std::string> music = {"music_home", "music_game", "music_task_boss"};

std::optional<meter::DecodedSound> decode(const std::string& name) {
    return meter::readOggVorbis(std::string(QM_SOUND_DIR) + "/" + name + ".ogg");
}

// Takes the half-open range from..to, which must lie inside the samples. An empty range gives 0.
float peakOf(const std::vector<float>& samples, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// The range must not be empty, because the sum is divided by its length. Summing in double keeps
// precision over the millions of samples in a music track.
double rmsOf(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(SoundFiles, EveryEffectDecodesAsAShortAudibleSound) {
    for (const auto& name : effects) {
        const auto sound = decode(name);
        ASSERT_TRUE(sound) << name;
        EXPECT_EQ(sound->channels, 1) << name;
        EXPECT_EQ(sound->rate, 44100) << name;
        // The sample count is the length in time only because the sound has one channel, as
        // expected above.
        const double seconds = static_cast<double>(sound->samples.size()) / sound->rate;
        EXPECT_GT(seconds, 0.05) << name;
        EXPECT_LT(seconds, 3.0) << name;
        const float peak = peakOf(sound->samples, 0, sound->samples.size());
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // Effects end in silence, so nothing is cut off.
        const size_t tail = sound->samples.size() - sound->samples.size() / 50;
        // The tail is the last fiftieth of the sound: of 44100 samples, one second, it starts at
        // 43218 and covers 882, or 20 ms.
        EXPECT_LT(peakOf(sound->samples, tail, sound->samples.size()), 0.1f) << name;
    }
}

TEST(SoundFiles, MusicDecodesAndLoopsWithoutAGapOrAClick) {
    for (const auto& name : music) {
        const auto sound = decode(name);
        ASSERT_TRUE(sound) << name;
        const auto& x = sound->samples;
        const double seconds = static_cast<double>(x.size()) / sound->rate;
        // Long enough that a level does not hear it over and over.
        EXPECT_GE(seconds, 45.0) << name;
        EXPECT_LE(seconds, 90.0) << name;
        EXPECT_LE(peakOf(x, 0, x.size()), 1.0f) << name;

        // Both ends are as busy as the track: the loop has no silent gap.
        const double whole = rmsOf(x, 0, x.size());
        // A twentieth of a second, 2205 samples at a rate of 44100. The track must be at least
        // this long for the two ranges below to stay inside it.
        const size_t edge = static_cast<size_t>(sound->rate / 20);
        EXPECT_GT(rmsOf(x, 0, edge), 0.25 * whole) << name;
        EXPECT_GT(rmsOf(x, x.size() - edge, x.size()), 0.25 * whole) << name;

        // The step from the last sample to the first is no larger than the track's ordinary steps.
        std::vector<float> steps;
        for (size_t i = 1; i < x.size(); ++i)
            steps.push_back(std::abs(x[i] - x[i - 1]));
        std::sort(steps.begin(), steps.end());
        // After sorting, this is the step that 99.9 % of the steps do not exceed. Of 2000000 steps
        // it is number 1998000, so a few rare jumps inside the track do not raise the limit. The
        // index stays below the size for a non-empty list.
        const float ordinary = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::abs(x.front() - x.back()), ordinary) << name;
    }
}

// Measured on the first call and then shared. Returning a reference to the one vector also lets
// iterators from separate calls be compared, as the search for the deep sounds does.
const std::vector<meter::SoundFigures>& gameSounds() {
    static const auto sounds = meter::measureGameSounds(QM_SOUND_DIR);
    return sounds;
}

TEST(SoundFiles, EachGroupPlaysAtOneLoudnessOverTheMusicWithTheBigEventsLoudest) {
    using meter::SoundClass;
    std::map<SoundClass, std::pair<double, double>> range;  // quietest, loudest
    for (const auto& sound : gameSounds()) {
        ASSERT_EQ(sound.error, "") << sound.file;
        // Music is judged by its integrated figure, the other classes by their loudest100 figure.
        const double loudness = sound.soundClass == SoundClass::music ? sound.integrated : sound.loudest100;
        // The first sound of a class sets both ends of its range. For later ones try_emplace
        // leaves the entry alone, and the next two lines widen it.
        auto [found, added] = range.try_emplace(sound.soundClass, loudness, loudness);
        found->second.first = std::min(found->second.first, loudness);
        found->second.second = std::max(found->second.second, loudness);
        // Even at volume 0.1 a file keeps clear of full scale, for the decoder's sake.
        EXPECT_LT(sound.truePeak - meter::decibels(sound.volume), -0.5) << sound.file;
    }
    // Every class read below must be present: operator[] would quietly add a missing one as 0 and
    // 0, and the comparisons would mean nothing.
    ASSERT_EQ(range.size(), 5u);
    const double music = range[SoundClass::music].second;
    EXPECT_LE(range[SoundClass::music].second - range[SoundClass::music].first, 1.0) << "the boss music too";
    for (const auto& [soundClass, loudness] : range) {
        if (soundClass == SoundClass::music)
            continue;
        EXPECT_LE(loudness.second - loudness.first, 4.0) << meter::soundClassName(soundClass);
        // The quietest sound of a class is held against the loudest music. With music at -30 at
        // most, a class must start at -26 or higher, and its spread may reach 4.
        EXPECT_GE(loudness.first, music + 4.0) << meter::soundClassName(soundClass) << " over the music";
        if (soundClass != SoundClass::bigEvents) {
            // The ranges may not even touch: the loudest sound of another class stays below the
            // quietest big event.
            EXPECT_LT(loudness.second, range[SoundClass::bigEvents].first)
                << meter::soundClassName(soundClass);
        }
    }
}

TEST(SoundFiles, TheDeepSoundsHaveABodyASmallSpeakerPlays) {
    for (const std::string name :
         {"barrier_bomb_boom", "task_boss_impact", "game_nodes_impact", "barrier_earth_hit"}) {
        const auto sound = std::find_if(gameSounds().begin(), gameSounds().end(),
                                        [&name](const auto& figures) { return figures.file == name; });
        // Stops before the iterator is dereferenced when no measured sound has this name.
        ASSERT_NE(sound, gameSounds().end()) << name;
        EXPECT_GE(sound->body, 0.4) << name << ": from 150 to 400 Hz";
        EXPECT_LE(sound->below150, 0.4) << name;
    }
}

TEST(SoundFiles, TheLetterTapStartsWithAStrikeAndVariesFromTapToTap) {
    std::vector<std::vector<float>> taps;
    for (const std::string name : {"game_letter_touch", "game_letter_touch.2", "game_letter_touch.3",
                                   "game_letter_touch.4", "game_letter_touch.5"}) {
        const auto sound = decode(name);
        ASSERT_TRUE(sound) << name;
        taps.push_back(sound->samples);
    }
    for (const auto& tap : taps) {
        // The strike: over the first 2 ms the tap has more of its energy above 3 kHz than over the ring
        // after.
        const std::vector<float> strike(tap.begin(), tap.begin() + 88);
        const std::vector<float> ring(tap.begin() + 88, tap.end());
        // Shares of energy are compared, not amounts, so the much longer ring gains nothing from
        // its length. The upper bound of 22050 Hz is half the sample rate, the highest frequency
        // the samples can hold.
        EXPECT_GT(meter::energyShare(strike, 44100, 3000, 22050),
                  2 * meter::energyShare(ring, 44100, 3000, 22050));
        EXPECT_GT(peakOf(tap, 0, 88), 0.5f * peakOf(tap, 0, tap.size())) << "loud from the first 2 ms";
    }
    // Each variant is compared with the first tap only, so two later ones that are equal would
    // pass.
    for (size_t i = 1; i < taps.size(); ++i)
        EXPECT_NE(taps[i], taps[0]) << i;
}

}  // namespace
