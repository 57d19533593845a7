/*
 * Checks a table that runs from integer sound ids to a file name and a volume, and then the exact
 * order of the preload list.
 */
#include <gtest/gtest.h>

#include "game/app/SoundType.h"

namespace {

TEST(SoundTypeTest, FilesAndVolumes) {
    const std::vector<std::tuple<int, std::string, float>> cases = {
        {0, "", 0.0f},
        {1, "button_touch.ogg", 1.0f},
        {5, "alert_win_coins_transfer.ogg", 0.2f},
        {22, "game_nodes_appear.ogg", 0.5f},
        {26, "use_hint_word.ogg", 0.3f},
        {35, "task_viral_spread.ogg", 0.1f},
        {42, "music_home.ogg", 0.5f},
        {43, "music_game.ogg", 0.5f},
        {44, "music_task_boss.ogg", 0.2f},
        {45, "", 1.0f},
        {-1, "", 1.0f},
    };
    // The cast lets rows use plain numbers, even ones such as -1. Rows 45 and -1 give an empty
    // name with volume 1, while 0 gives an empty name with volume 0.
    for (const auto& [value, file, volume] : cases) {
        EXPECT_EQ(soundTypeFilename(static_cast<SoundType>(value)), file) << value;
        EXPECT_FLOAT_EQ(soundTypeVolume(static_cast<SoundType>(value)), volume) << value;
    }
    EXPECT_EQ(soundTypePreloadList(),
              (std::vector<SoundType>{SoundType::musicHome, SoundType::musicGame, SoundType::musicTaskBoss}));
}

}  // namespace
