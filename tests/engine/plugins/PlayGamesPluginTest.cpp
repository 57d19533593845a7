/*
 * Drives sign-in, saving and loading of games against a temporary directory that plays the cloud.
 * The fixture is the plug-in's listener: it turns each callback into a short text and passes it to
 * heard(), and the tests compare those texts after a frame has drained the main-thread queue.
 * Requests only start work; their results come in a later drain. A load reports its games one by
 * one and then makes one last call without a game, which marks the end and carries the error, if
 * there was one.
 */
#include "engine/plugins/PlayGamesPlugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/plugins/PluginTestSupport.h"
#include "tests/engine/support/TemporaryDirectory.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class PlayGamesPluginTest : public testing::PluginTestBase, public PlayGamesListener {
  protected:
    void SetUp() override {
        PluginTestBase::SetUp();
        playGames_.setCloudDirectory(cloud_);
        playGames_.setDisplayName("Ada");
        playGames_.setGdprRestricted(true);
        playGames_.init();
        playGames_.setListener(this);
    }

    void onConnectionStatusChanged(int status) override { heard("status " + std::to_string(status)); }
    void onLoadGameData(const SavedGame* game, const std::string& error) override {
        if (game) {
            heard("game " + game->name + " " + std::to_string(game->lastModifiedMilliseconds));
            // Copied, so that the tests can look at the game after the callback has returned.
            loaded_.push_back(*game);
        } else {
            heard(std::string("end") + (error.empty() ? "" : " with error"));
            endError_ = error;
        }
    }
    void onSaveGameData(bool succeeded, const std::string& name, const std::string& error) override {
        heard(std::string(succeeded ? "saved " : "not saved ") + name +
              (error.empty() ? "" : " (" + error + ")"));
    }

    // Takes the status call away, so later comparisons start from an empty list. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void signIn() {
        playGames_.signIn(true);
        frame();
        ASSERT_EQ(takeCalls(), Calls{"status 1000"});
    }
    void save(const std::string& name, const std::string& bytes) {
        // The size is passed along, so bytes after an embedded zero are saved too.
        playGames_.saveGameData(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    Calls load() {
        loaded_.clear();
        playGames_.loadAllGameData();
        // Nothing may be reported before the frame. Calls left over from an earlier step fail here
        // too, so a test takes them before it loads.
        EXPECT_EQ(calls_.size(), 0u);
        frame();
        return takeCalls();
    }

    testing::TemporaryDirectory directory_;
    std::string cloud_ = directory_.file("cloud");
    PlayGamesPlugin playGames_;
    std::vector<SavedGame> loaded_;
    std::string endError_;
};

TEST_F(PlayGamesPluginTest, SignInConnectsWithTheConfiguredName) {
    // The name was configured in SetUp() but stays hidden until the player has signed in.
    EXPECT_EQ(playGames_.getPlayerField("display_name"), "");
    playGames_.signIn(true);
    EXPECT_FALSE(playGames_.isSignedIn() && !calls_.empty()) << "the status comes on a later drain";
    frame();
    EXPECT_EQ(takeCalls(), Calls{"status 1000"});
    EXPECT_TRUE(playGames_.isSignedIn());
    EXPECT_TRUE(playGames_.gdprRestricted());
    EXPECT_EQ(playGames_.getPlayerField("display_name"), "Ada");
    EXPECT_EQ(playGames_.getPlayerField("email"), "");
}

TEST_F(PlayGamesPluginTest, OfflineSignInNeverCompletesAndLoadsStillEnd) {
    playGames_.setOffline(true);
    playGames_.signIn(true);
    frame();
    EXPECT_EQ(takeCalls(), Calls{"status 1002"});
    EXPECT_FALSE(playGames_.isSignedIn());
    EXPECT_EQ(playGames_.getPlayerField("display_name"), "");

    save("Android_1767225600000", "{}");
    frame();
    // The save is refused, yet it is still answered through the listener, and it must not create
    // the cloud folder.
    EXPECT_EQ(takeCalls(), Calls{"not saved Android_1767225600000 (not signed in)"});
    EXPECT_FALSE(std::filesystem::exists(cloud_));
    EXPECT_EQ(load(), Calls{"end with error"});
}

TEST_F(PlayGamesPluginTest, SavedGamesComeBackWithTheirBytesAndTimesThenTheEndEntry) {
    signIn();
    // The explicit length of 17 keeps the zero byte: 12 characters of JSON, the zero, and 4 of
    // tail. Without it the string would end at the zero.
    const std::string record("{\"level\":12}\0tail", 17);
    save("Android_1767225600000", "{\"level\":3}");
    clock_->advanceMilliseconds(100);
    save("Tablet_1767225600500", "{\"level\":7}");
    clock_->advanceMilliseconds(100);
    // The same name again replaces the first save, so three saves load as two games.
    save("Android_1767225600000", record);
    frame();
    EXPECT_EQ(takeCalls(), (Calls{"saved Android_1767225600000", "saved Tablet_1767225600500",
                                  "saved Android_1767225600000"}));

    // The times are those of the saves, not the numbers in the names: the tablet's game was saved
    // at 100 ms and the second Android save at 200 ms after the start.
    EXPECT_EQ(load(), (Calls{"game Android_1767225600000 1767225600200",
                             "game Tablet_1767225600500 1767225600100", "end"}));
    ASSERT_EQ(loaded_.size(), 2u);
    EXPECT_EQ(loaded_[0].data, bytesFromString(record));
    EXPECT_EQ(loaded_[1].data, bytesFromString("{\"level\":7}"));
    EXPECT_EQ(endError_, "");
}

TEST_F(PlayGamesPluginTest, TheEndEntryAlwaysComes) {
    signIn();
    // A missing folder counts as an empty cloud, not as an error.
    EXPECT_EQ(load(), Calls{"end"}) << "no cloud folder yet";

    save("good", "{}");
    frame();
    takeCalls();
    std::filesystem::create_directory(cloud_ + "/folder");
    // The directory and the dangling link cannot be read as games and make up the 2 in the error.
    // The temporary file is passed over without being counted.
    std::filesystem::create_symlink(cloud_ + "/absent", cloud_ + "/dangling");
    std::ofstream(cloud_ + "/good.tmp-123") << "half written";
    EXPECT_EQ(load(), (Calls{"game good 1767225600000", "end with error"}));
    EXPECT_NE(endError_.find("2 saved game"), std::string::npos) << endError_;

    std::filesystem::remove_all(cloud_);
    // With a plain file in the folder's place nothing can be listed, but the load must still end.
    std::ofstream(cloud_) << "a file where the folder should be";
    EXPECT_EQ(load(), Calls{"end with error"});
}

TEST_F(PlayGamesPluginTest, NamesCannotLeaveTheCloudFolder) {
    signIn();
    // Path separators, dot names, a name shaped like a temporary file, and one with non-ASCII
    // letters and a percent sign. Each name is also saved as its own contents, so that a mix-up
    // shows after loading.
    const std::vector<std::string> names = {"../../escape", "a/b", ".", "..", "x.tmp-1", "Ёж %41"};
    for (const auto& name : names)
        save(name, name);
    save("", "nameless");
    frame();
    // The nameless save was made last, so its report is the last one. The two spaces enclose its
    // empty name.
    EXPECT_EQ(takeCalls().back(), "not saved  (unusable saved game name)");

    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory_.path())) {
        if (entry.path() == cloud_)
            continue;
        // Apart from the cloud folder itself, each entry found must lie directly in it: no
        // subfolder for a/b and nothing beside it.
        EXPECT_EQ(entry.path().parent_path(), std::filesystem::path(cloud_)) << entry.path();
    }
    load();
    std::vector<std::string> loadedNames;
    for (const auto& game : loaded_) {
        EXPECT_EQ(stringFromBytes(game.data), game.name);
        loadedNames.push_back(game.name);
    }
    // Both lists are sorted because games need not load in the order they were saved.
    std::sort(loadedNames.begin(), loadedNames.end());
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(loadedNames, expected);
}

TEST(PlayGamesFileNameTest, FileNamesRoundTripAndForeignFilesAreNotSavedGames) {
    for (const std::string name : {"Android_1767225600000", "a b/c", "%", "\xff\x01"}) {
        std::string fileName = PlayGamesPlugin::fileNameFor(name);
        EXPECT_EQ(fileName.find('/'), std::string::npos);
        // With no dot in an encoded name, a game called x.tmp-1 cannot be mistaken for a temporary
        // file such as x.tmp-12.
        EXPECT_EQ(fileName.find('.'), std::string::npos);
        std::string back;
        ASSERT_TRUE(PlayGamesPlugin::nameFromFileName(fileName, back)) << fileName;
        EXPECT_EQ(back, name);
    }
    std::string name;
    // An empty name, a temporary file, escapes that are cut short or not hexadecimal, and a space
    // that encoding would have escaped.
    for (const char* fileName : {"", "x.tmp-12", "%4", "%zz", "%4g", "a b"}) {
        EXPECT_FALSE(PlayGamesPlugin::nameFromFileName(fileName, name)) << fileName;
    }
}

}  // namespace
}  // namespace engine
