/*
 * Assigns sound files to their groups by a fixed table of names and gives the groups their printed
 * names. A file absent from the table falls into the default group without a warning, so a new
 * hit, reward, big event or music track has to be entered here.
 */
#include "SoundClass.h"

#include <map>

namespace meter {

// The match is exact on the base name, without folder, extension or variant number.
// "task_boss_hit" is found, but "task_boss_hit.2" would get the default group, which is why a
// variant's group has to come from its base file.
SoundClass soundClassOf(const std::string& file) {
    // Static, so the table is built on the first call and reused afterwards.
    static const std::map<std::string, SoundClass> classes = {
        {"game_nodes_impact", SoundClass::hits},
        {"task_common_hit", SoundClass::hits},
        {"task_squid_jump", SoundClass::hits},
        {"task_boss_hit", SoundClass::hits},
        {"task_viral_hit", SoundClass::hits},
        {"task_viral_spread", SoundClass::hits},
        {"task_ice_hit", SoundClass::hits},
        {"task_ice_spread", SoundClass::hits},
        {"barrier_wall_hit", SoundClass::hits},
        {"barrier_chain_hit", SoundClass::hits},
        {"barrier_earth_hit", SoundClass::hits},
        {"barrier_trash_hit", SoundClass::hits},
        {"alert_win_coins_transfer", SoundClass::rewards},
        {"use_hint_word", SoundClass::rewards},
        {"inventory_set_equipped", SoundClass::rewards},
        {"alert_win_appeared", SoundClass::bigEvents},
        {"alert_lose_appeared", SoundClass::bigEvents},
        {"barrier_bomb_boom", SoundClass::bigEvents},
        {"task_boss_impact", SoundClass::bigEvents},
        {"music_home", SoundClass::music},
        {"music_game", SoundClass::music},
        {"music_task_boss", SoundClass::music},
    };
    auto found = classes.find(file);
    return found == classes.end() ? SoundClass::tapsAndPanels : found->second;
}

const char* soundClassName(SoundClass soundClass) {
    // There is no default case, so a compiler with switch warnings on can point out a group added
    // without a name. The empty string after the switch covers a value outside the enum.
    switch (soundClass) {
        case SoundClass::tapsAndPanels:
            return "taps and panels";
        case SoundClass::hits:
            return "hits";
        case SoundClass::rewards:
            return "rewards";
        case SoundClass::bigEvents:
            return "big events";
        case SoundClass::music:
            return "music";
    }
    return "";
}

}  // namespace meter
