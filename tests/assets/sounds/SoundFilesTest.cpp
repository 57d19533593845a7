// Checks the rendered sounds: every file the game plays decodes, has a sensible length and level, and the
// music loops without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "OggReader.h"

namespace {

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

float peakOf(const std::vector<float>& samples, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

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
        const double seconds = static_cast<double>(sound->samples.size()) / sound->rate;
        EXPECT_GT(seconds, 0.05) << name;
        EXPECT_LT(seconds, 3.0) << name;
        const float peak = peakOf(sound->samples, 0, sound->samples.size());
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // Effects end in silence, so nothing is cut off.
        const size_t tail = sound->samples.size() - sound->samples.size() / 50;
        EXPECT_LT(peakOf(sound->samples, tail, sound->samples.size()), 0.1f) << name;
    }
}

TEST(SoundFiles, MusicDecodesAndLoopsWithoutAGapOrAClick) {
    for (const auto& name : music) {
        const auto sound = decode(name);
        ASSERT_TRUE(sound) << name;
        const auto& x = sound->samples;
        const double seconds = static_cast<double>(x.size()) / sound->rate;
        EXPECT_GE(seconds, 8.0) << name;
        EXPECT_LE(seconds, 20.0) << name;
        EXPECT_LE(peakOf(x, 0, x.size()), 1.0f) << name;

        // Both ends are as busy as the track: the loop has no silent gap.
        const double whole = rmsOf(x, 0, x.size());
        const size_t edge = static_cast<size_t>(sound->rate / 20);
        EXPECT_GT(rmsOf(x, 0, edge), 0.25 * whole) << name;
        EXPECT_GT(rmsOf(x, x.size() - edge, x.size()), 0.25 * whole) << name;

        // The step from the last sample to the first is no larger than the track's ordinary steps.
        std::vector<float> steps;
        for (size_t i = 1; i < x.size(); ++i)
            steps.push_back(std::abs(x[i] - x[i - 1]));
        std::sort(steps.begin(), steps.end());
        const float ordinary = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::abs(x.front() - x.back()), ordinary) << name;
    }
}

}  // namespace
