/*
 * Runs the desktop player from launch to shutdown without a window, first inside the test process
 * with a small recording application, then as the built executable through the shell. The
 * recording application notes what the host tells it and when, and draws a single colour that can
 * be recognised in the screenshot. The in-process tests compare those notes with the command line,
 * while the executable test sees only exit codes and the file left behind.
 */
#include "desktop/Player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/platform/Random.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace quillmoor {
namespace {

// Records the host's calls and shows a flat green scene.
class RecordingApplication : public engine::Application {
  public:
    void setHostOptions(const engine::HostOptions& options) override { autoplay = options.autoplay; }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        engine::Director* director = engine::Director::getInstance();
        director->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
        // Read after the design resolution is set, because the rectangle is given in design points
        // and depends on that scale.
        safeAreaAtLaunch = director->getSafeAreaRect();
        // Has to be the first number drawn after launch starts, since the test compares it with
        // the first number of a freshly seeded generator.
        seededDraw = engine::Random::engine()();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create({0, 200, 0, 255}));
        scene->scheduleUpdate();
        director->runWithScene(scene);
        // False plays an application that refuses to start, which the player must turn into exit
        // code 1.
        return launches;
    }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        // Keeps the frame count at the moment of leaving, so a test can tell that the frames ran
        // before the background call and not after it.
        framesAtBackground = engine::Director::getInstance()->getFrameCount();
    }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }

    bool launches = true;
    bool autoplay = false;
    std::vector<std::string> calls;
    engine::Rect safeAreaAtLaunch;
    uint32_t seededDraw = 0;
    uint64_t framesAtBackground = 0;
};

// Per process, so suites of several checkouts running at once never share a file.
std::string tempPath(const std::string& name) {
    return testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

TEST(Player, HeadlessRunLaunchesStepsTheFramesWritesTheLastFrameAndEndsInTheBackground) {
    const std::string shot = tempPath("player-test.png");
    // Removes the file of an earlier run; otherwise an old picture could pass for the one this run
    // should write.
    std::filesystem::remove(shot);
    ParsedCommandLine parsed =
        parseCommandLine({"--headless", "--frames", "30", "--screenshot", shot, "--safe-area", "0,40,640,880",
                          "--seed", "7", "--autoplay", "--data-dir", tempPath("player-data")});
    ASSERT_TRUE(parsed.error.empty());
    RecordingApplication app;
    Player player(parsed.options, "");
    EXPECT_EQ(player.run(app), 0);
    // The whole life of a headless run: one launch, then one move to the background at the end,
    // with no return to the foreground.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background"}));
    EXPECT_EQ(app.framesAtBackground, 30u);
    EXPECT_TRUE(app.autoplay);
    // 640 pixels over 320 points: the pixel safe area is half as large in points.
    EXPECT_EQ(app.safeAreaAtLaunch, engine::Rect(0, 20, 320, 440));
    // Seeding again with the value from the command line must repeat the draw made during launch,
    // which shows that the seed was applied before the application started.
    engine::Random::seed(7);
    EXPECT_EQ(app.seededDraw, engine::Random::engine()());

    std::ifstream file(shot, std::ios::binary);
    ASSERT_TRUE(file) << "no screenshot";
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::optional<engine::Image> image = engine::decodePng(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 960);
    // Four bytes per pixel, row after row: row 480, column 320 of a 640-pixel-wide image starts at
    // byte (307200 + 320) * 4 = 1230080.
    const uint8_t* middle = &image->rgba[(480 * 640 + 320) * 4];
    // The green of the layer is 200; two levels of difference are allowed for rendering.
    EXPECT_NEAR(middle[0], 0, 2);
    EXPECT_NEAR(middle[1], 200, 2);
    EXPECT_NEAR(middle[2], 0, 2);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);  // shut down
}

TEST(Player, FailedLaunchOrUnwritableScreenshotIsAFailure) {
    RecordingApplication refuses;
    refuses.launches = false;
    EXPECT_EQ(Player(parseCommandLine({"--headless", "--frames", "3"}).options, "").run(refuses), 1);

    RecordingApplication app;
    Player player(
        parseCommandLine({"--headless", "--frames", "3", "--screenshot", "/nonexistent/dir/x.png"}).options,
        "");
    // The game itself ran well here, yet a screenshot that cannot be written still makes the run
    // fail, and the application is sent to the background all the same.
    EXPECT_EQ(player.run(app), 1);
    EXPECT_EQ(app.calls.back(), "background");
}

// The executable as scripts/play and CI run it.
TEST(PlayerExecutable, HeadlessScreenshotOfTheLastFrame) {
    const std::string shot = tempPath("quillmoor-headless.png");
    std::filesystem::remove(shot);
    const std::string command = std::string(QM_PLAYER_EXECUTABLE) + " --headless --frames 120 --screenshot " +
                                shot + " --data-dir " + tempPath("quillmoor-data");
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream file(shot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::optional<engine::Image> image = engine::decodePng(bytes);
    ASSERT_TRUE(image);
    // The command gives no frame size, so the picture has the default one.
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 960);
    EXPECT_EQ(std::system((std::string(QM_PLAYER_EXECUTABLE) + " --help > /dev/null").c_str()), 0);
    // A bad option must reach the shell as a nonzero exit code; its error text is discarded to
    // keep the test log short.
    EXPECT_NE(std::system((std::string(QM_PLAYER_EXECUTABLE) + " --no-such-option 2> /dev/null").c_str()), 0);
}

}  // namespace
}  // namespace quillmoor
