#include <gtest/gtest.h>

#include "desktop/CommandLine.h"
#include "desktop/Player.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace quillmoor {
namespace {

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
                                                 "1000", "--data-dir", testing::TempDir() + "autoplay-run"});
    ASSERT_TRUE(parsed.error.empty());
    FinishingApplication application;
    Player player(parsed.options, "");
    EXPECT_EQ(player.run(application), 0);
    EXPECT_EQ(application.levels, 3);
    EXPECT_EQ(application.framesAtEnd, 12u) << "closed as a window close would, long before the frame limit";
}

}  // namespace
}  // namespace quillmoor
