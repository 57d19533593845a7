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
