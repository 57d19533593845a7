/*
 * Checks which data folder a run gets and what becomes of it when the object that holds it is
 * destroyed. The bot without a given folder gets a scratch one, a given folder is left alone, and
 * a normal run gets an empty path.
 */
#include "desktop/RunDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using quillmoor::PlayerOptions;
using quillmoor::RunDataDir;

TEST(RunDataDirTest, TheBotPlaysInAScratchFolderThatGoesAwayAfterTheRun) {
    PlayerOptions options;
    options.autoplay = true;
    std::string path;
    {
        RunDataDir dir(options);
        ASSERT_FALSE(dir.failed());
        EXPECT_TRUE(dir.isScratch());
        // Copied out, because the folder is looked up again after its owner is gone.
        path = dir.path();
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.back(), '/');
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_NE(path, quillmoor::defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        // Created while the first is still alive, so both folders exist at once and must differ.
        RunDataDir second(options);
        EXPECT_NE(second.path(), path) << "two runs never share a folder";
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(RunDataDirTest, AGivenFolderIsUsedAsItIsAndKept) {
    const std::string given = (std::filesystem::temp_directory_path() / "qm-run-data-given/").string();
    std::filesystem::create_directories(given);
    // The choice of folder outranks autoplay: the bot does not swap a given folder for a scratch
    // one.
    for (bool autoplay : {true, false}) {
        PlayerOptions options;
        options.autoplay = autoplay;
        options.dataDir = given;
        {
            RunDataDir dir(options);
            EXPECT_EQ(dir.path(), given);
            EXPECT_FALSE(dir.isScratch());
        }
        // Looked up after the owner's destructor has run, which must not delete a folder it did
        // not make.
        EXPECT_TRUE(std::filesystem::is_directory(given));
    }
    std::filesystem::remove_all(given);

    RunDataDir normal{PlayerOptions{}};
    EXPECT_TRUE(normal.path().empty()) << "a normal run keeps the player's default folder";
}

}  // namespace
