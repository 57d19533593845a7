/*
 * Finds a sound's file name and volume in a table indexed by the numeric value of its type, so the
 * rows must stay in the order of the enum. The info helper checks the range and gives null outside
 * 1 to 44; the public functions turn that null into an empty name, which SoundManager does not
 * play, and a default volume.
 */
#include "game/app/SoundType.h"

#include <array>

namespace {

struct SoundInfo {
    const char* file;
    float volume;
};

// Row 0 only holds the place of index 0, which info rejects. The size is fixed at 45: an extra row
// fails to compile, but a missing one leaves a last entry with a null file, which must not reach
// std::string. Types that share a file still have their own row, so each can change its sound or
// volume alone.
const std::array<SoundInfo, 45> soundTable = {{
    {"", 0},
    {"button_touch", 1.0f},
    {"alert_move", 1.0f},
    {"button_touch", 1.0f},
    {"alert_win_appeared", 1.0f},
    {"alert_win_coins_transfer", 0.2f},
    {"alert_lose_appeared", 1.0f},
    {"tip_appeared_hint", 1.0f},
    {"tip_appeared_hint", 1.0f},
    {"error", 1.0f},
    {"alert_move", 1.0f},
    {"button_touch", 1.0f},
    {"button_touch", 1.0f},
    {"character_idle_touch", 1.0f},
    {"character_exercises_touch", 1.0f},
    {"alert_win_appeared", 1.0f},
    {"tip_appeared_hint", 1.0f},
    {"button_touch", 1.0f},
    {"equipment_dress", 1.0f},
    {"equipment_dress", 1.0f},
    {"button_touch", 1.0f},
    {"inventory_set_equipped", 1.0f},
    {"game_nodes_appear", 0.5f},
    {"game_nodes_impact", 1.0f},
    {"game_letter_touch", 1.0f},
    {"game_letter_touch_covered", 0.5f},
    {"use_hint_word", 0.3f},
    {"alert_move", 1.0f},
    {"error", 1.0f},
    {"task_common_hit", 0.3f},
    {"task_squid_jump", 1.0f},
    {"task_boss_hit", 1.0f},
    {"task_boss_impact", 1.0f},
    {"task_viral_hit", 0.2f},
    {"task_ice_hit", 0.2f},
    {"task_viral_spread", 0.1f},
    {"task_ice_spread", 0.2f},
    {"barrier_bomb_boom", 1.0f},
    {"barrier_wall_hit", 0.5f},
    {"barrier_chain_hit", 0.1f},
    {"barrier_earth_hit", 0.2f},
    {"barrier_trash_hit", 0.2f},
    {"music_home", 0.5f},
    {"music_game", 0.5f},
    {"music_task_boss", 0.2f},
}};

const char* const SOUND_EXTENSION = ".ogg";

const SoundInfo* info(SoundType type) {
    const int index = static_cast<int>(type);
    if (index <= 0 || index >= static_cast<int>(soundTable.size()))
        return nullptr;
    return &soundTable[index];
}

}  // namespace

std::string soundTypeFilename(SoundType type) {
    const SoundInfo* sound = info(type);
    return sound ? std::string(sound->file) + SOUND_EXTENSION : std::string();
}

float soundTypeVolume(SoundType type) {
    // Silent by this test, whereas other values without a row get the full volume of 1.
    if (type == SoundType::none)
        return 0;
    const SoundInfo* sound = info(type);
    return sound ? sound->volume : 1.0f;
}

std::vector<SoundType> soundTypePreloadList() {
    return {SoundType::musicHome, SoundType::musicGame, SoundType::musicTaskBoss};
}
