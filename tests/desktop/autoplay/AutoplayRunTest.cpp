#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <unistd.h>

#include "desktop/CommandLine.h"
#include "desktop/Player.h"
#include "engine/core/Director.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "game/app/AutoplayDriver.h"
#include "game/app/GameApplication.h"

namespace quillmoor {
namespace {

// Per process, so suites of several checkouts running at once never share a folder.
std::string tempPath(const std::string& name) {
    return testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

TEST(AutoplayOptions, LevelsArePositiveWholeNumbers) {
    ParsedCommandLine parsed = parseCommandLine({"--autoplay", "--levels", "5"});
    ASSERT_TRUE(parsed.error.empty());
    EXPECT_TRUE(parsed.options.autoplay);
    EXPECT_EQ(parsed.options.levels, 5);
    EXPECT_EQ(parseCommandLine({}).options.levels, 0);
    for (const char* bad : {"0", "-2", "five", ""})
        EXPECT_FALSE(parseCommandLine({"--levels", bad}).error.empty()) << bad;
}

// Finishes its run after a given number of frames.
class FinishingApplication : public engine::Application {
  public:
    void setHostOptions(const engine::HostOptions& options) override { levels = options.levels; }
    bool applicationDidFinishLaunching() override {
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {
        framesAtEnd = engine::Director::getInstance()->getFrameCount();
    }
    void applicationWillEnterForeground() override {}
    bool isFinished() const override { return engine::Director::getInstance()->getFrameCount() >= 12; }

    int levels = 0;
    uint64_t framesAtEnd = 0;
};

TEST(AutoplayRun, AFinishedApplicationEndsTheRunCleanly) {
    ParsedCommandLine parsed = parseCommandLine({"--headless", "--autoplay", "--levels", "3", "--frames",
                                                 "1000", "--data-dir", tempPath("autoplay-run")});
    ASSERT_TRUE(parsed.error.empty());
    FinishingApplication application;
    Player player(parsed.options, "");
    EXPECT_EQ(player.run(application), 0);
    EXPECT_EQ(application.levels, 3);
    EXPECT_EQ(application.framesAtEnd, 12u) << "closed as a window close would, long before the frame limit";
}

// Without the game's assets the bot has no word list and can win no level: the run ends at the bound of
// virtual time with a failure that names the level, instead of playing on for good.
TEST(AutoplayRun, ARunThatWinsNoLevelFailsNamingTheLevel) {
    const std::string folder = tempPath("autoplay-no-assets/");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "assets");
    ParsedCommandLine parsed = parseCommandLine({"--headless", "--autoplay", "--levels", "1", "--seed", "1",
                                                 "--language", "en", "--data-dir", folder + "data"});
    ASSERT_TRUE(parsed.error.empty());
    // A frame limit past the bound, so that a run without one ends too (and cleanly) instead of hanging.
    parsed.options.frames = AutoplayDriver::LEVEL_BOUND_MILLISECONDS * 60 / 1000 + 60;
    GameApplication* application = gameApplicationInit();
    Player player(parsed.options, folder + "assets");
    testing::internal::CaptureStderr();
    const int code = player.run(*application);
    const std::string output = testing::internal::GetCapturedStderr();
    gameApplicationShutdown();
    EXPECT_EQ(code, 1);
    EXPECT_NE(output.find("quillmoor: the test bot did not win level 1 within 20 minutes of play"),
              std::string::npos)
        << output.substr(output.size() > 2000 ? output.size() - 2000 : 0);
}

// A save record whose level is 0 or below comes from a damaged store or cloud copy; the bot plays on from
// level 1, and the record it leaves counts the levels from there.
TEST(AutoplayRun, ARecordBelowLevelOnePlaysFromLevelOne) {
    const struct {
        int stored;
        int levels;
    } cases[] = {{0, 5}, {-3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string folder = tempPath("autoplay-level-" + std::to_string(c.stored) + "/");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string storePath = folder + engine::KeyValueStore::kFileName;
        ASSERT_TRUE(engine::KeyValueStore::open(storePath)->setDataForKey(
            "gameDataKey", engine::bytesFromString(R"({"level":)" + std::to_string(c.stored) + "}")));

        const std::string log = folder + "run.log";
        const std::string command = std::string(QM_PLAYER_EXECUTABLE) + " --headless --autoplay --levels " +
                                    std::to_string(c.levels) + " --seed 1 --language en --data-dir " +
                                    folder + " > " + log + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream file(log);
        const std::string output((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::smatch first;
        ASSERT_TRUE(std::regex_search(output, first, std::regex("level (-?[0-9]+), difficulty"))) << output;
        EXPECT_EQ(first[1], "1");
        const engine::Bytes record = engine::KeyValueStore::open(storePath)->getDataForKey("gameDataKey", {});
        EXPECT_NE(engine::stringFromBytes(record).find(R"("level":)" + std::to_string(1 + c.levels) + ","),
                  std::string::npos)
            << engine::stringFromBytes(record);
    }
}

}  // namespace
}  // namespace quillmoor
