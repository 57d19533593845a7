/*
 * Checks what the application does at launch, on going to the background and back, and on
 * destruction. A recording set of services and a recording audio engine stand in for the real
 * ones, and the order of calls is read from one shared log. The director is the real singleton, so
 * it is reset around each test and stepped by hand to make a new scene the running one. A final
 * test asks the real GameServices for its listener lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/scene/Scene.h"
#include "game/app/GameApplication.h"
#include "game/app/GameServices.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/ExercisesManager.h"
#include "game/progress/LivesManager.h"
#include "game/words/services/GDPRManager.h"
#include "tests/game/support/CaseName.h"

namespace {

using Log = std::vector<std::string>;

// Logs its name with each change of state. Several of them write to the same log, so the order
// between managers can be compared and not just the number of calls.
class RecordingListener : public AppChangeStateProtocol {
  public:
    RecordingListener(std::string name, Log* log) : name_(std::move(name)), log_(log) {}
    void applicationDidEnterBackground() override { log_->push_back(name_ + " background"); }
    void applicationWillEnterForeground() override { log_->push_back(name_ + " foreground"); }

  private:
    std::string name_;
    Log* log_;
};

// Follows the application's orders call by call; the loading scene is a plain scene it made.
class RecordingServices : public GameApplicationServices {
  public:
    explicit RecordingServices(Log* log)
        : log_(log),
          exercises_("exercises", log),
          lives_("lives", log),
          userInfo_("userInfo", log),
          dailyQuest_("dailyQuest", log),
          consent_("consent", log) {}

    void startAnalytics() override { log_->push_back("analytics"); }
    void startLevelTips() override { log_->push_back("levelTips"); }
    void reloadCloudWordsIfNeeded() override { log_->push_back("cloudWords"); }
    void setScenesSafeArea(const engine::Rect& points) override {
        log_->push_back("safeArea");
        safeArea = points;
    }
    // Keeps the pointer, since isLoadingScene recognises the scene by identity alone.
    engine::Scene* createLoadingScene() override {
        log_->push_back("loadingScene");
        loadingScene = engine::Scene::create();
        return loadingScene;
    }
    // loadingScene is null until the scene is made, so without the first check a null scene would
    // count as the loading scene.
    bool isLoadingScene(const engine::Scene* scene) const override {
        return scene != nullptr && scene == loadingScene;
    }
    std::vector<AppChangeStateProtocol*> backgroundListeners() override {
        return {&exercises_, &lives_, &userInfo_, &dailyQuest_};
    }
    // The same four as for the background and in the same order, with consent added last; consent
    // hears nothing about going to the background.
    std::vector<AppChangeStateProtocol*> foregroundListeners() override {
        return {&exercises_, &lives_, &userInfo_, &dailyQuest_, &consent_};
    }

    engine::Scene* loadingScene = nullptr;
    engine::Rect safeArea;

  private:
    Log* log_;
    RecordingListener exercises_, lives_, userInfo_, dailyQuest_, consent_;
};

class GameApplicationTest : public ::testing::Test {
  protected:
    // Ownership of the audio engine and of the services moves away here, to AudioEngine and to the
    // application. The raw pointers are kept so that tests can look into both, and they are valid
    // only as long as those owners hold the objects.
    void SetUp() override {
        director().reset();
        auto audio = std::make_unique<engine::RecordingAudioEngine>();
        audio_ = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        auto services = std::make_unique<RecordingServices>(&log_);
        services_ = services.get();
        application_ = std::make_unique<GameApplication>(std::move(services));
    }

    void TearDown() override {
        // The application goes first because its destructor still makes an audio call, which
        // should reach this test's engine. The engine behind audio_ is replaced only at the end.
        application_.reset();
        director().reset();
        engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
    }

    static engine::Director& director() { return *engine::Director::getInstance(); }

    std::vector<engine::RecordingAudioEngine::Call::Kind> audioCalls() const {
        std::vector<engine::RecordingAudioEngine::Call::Kind> kinds;
        for (const auto& call : audio_->calls())
            kinds.push_back(call.kind);
        return kinds;
    }

    // Brings the application to the point where some other scene is running. The first step makes
    // the loading scene current and the second replaces it with a plain one. The log is cleared so
    // that tests see only what follows the launch.
    void launchAndLeaveTheLoadingScene() {
        application_->applicationDidFinishLaunching();
        director().step(0);
        director().pushScene(engine::Scene::create());
        director().step(0);
        log_.clear();
    }

    // Services and listeners hold a pointer to this log, so it is declared ahead of application_
    // and thereby destroyed after it.
    Log log_;
    engine::RecordingAudioEngine* audio_ = nullptr;
    RecordingServices* services_ = nullptr;
    std::unique_ptr<GameApplication> application_;
};

using Kind = engine::RecordingAudioEngine::Call::Kind;

TEST_F(GameApplicationTest, LaunchBringsTheManagersUpThenRunsTheLoadingScene) {
    // Frame and safe area are set before the launch because the launch reads them. The frame is
    // exactly twice the 320x480 design size, and the safe area must arrive in design points,
    // unscaled.
    director().setFrameSize({640, 960});
    director().setSafeAreaRect(engine::Rect(0, 10, 320, 460));
    EXPECT_TRUE(application_->applicationDidFinishLaunching());
    EXPECT_EQ(log_, (Log{"analytics", "levelTips", "cloudWords", "safeArea", "loadingScene"}));
    director().step(0);
    EXPECT_EQ(director().getRunningScene(), services_->loadingScene);
    EXPECT_EQ(services_->safeArea.origin.y, 10);
    EXPECT_EQ(services_->safeArea.size.height, 460);
}

TEST_F(GameApplicationTest, TheContextAsksForEightBitColourDepthAndStencilWithoutMultisampling) {
    const engine::GlContextAttributes attributes = application_->glContextAttributes();
    EXPECT_EQ(attributes.red, 8);
    EXPECT_EQ(attributes.green, 8);
    EXPECT_EQ(attributes.blue, 8);
    EXPECT_EQ(attributes.alpha, 8);
    EXPECT_EQ(attributes.depth, 24);
    EXPECT_EQ(attributes.stencil, 8);
    EXPECT_EQ(attributes.multisamplingCount, 0);
}

struct FrameCase {
    std::string name;
    engine::Size frame;
    engine::ResolutionPolicy policy;
    float contentScale;
};

void PrintTo(const FrameCase& each, std::ostream* out) {
    *out << each.name;
}

// Reuses the set-up of GameApplicationTest and adds a frame as the parameter.
class ViewFittingTest : public GameApplicationTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ViewFittingTest, DesignResolutionPolicyAndContentScaleFollowTheFrame) {
    director().setFrameSize(GetParam().frame);
    application_->applicationDidFinishLaunching();
    EXPECT_EQ(director().getDesignResolutionSize(), engine::Size(320, 480));
    EXPECT_EQ(director().getResolutionPolicy(), GetParam().policy);
    EXPECT_FLOAT_EQ(director().getContentScaleFactor(), GetParam().contentScale);
}

// A frame at least as tall in proportion as 480/320 = 1.5 fixes the width: 1920/1080 is about
// 1.78. 1024/768 is about 1.33, so it fixes the height. The content scale is not the frame's own
// ratio: 480x800 expects 2.1333334, which is 1024/480, although 800/480 is only about 1.67. The
// names hold only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Frames, ViewFittingTest,
    ::testing::Values(
        FrameCase{"tall_1080x1920", {1080, 1920}, engine::ResolutionPolicy::FixedWidth, 4.2666667f},
        FrameCase{"wide_768x1024", {768, 1024}, engine::ResolutionPolicy::FixedHeight, 2.1333334f},
        FrameCase{"design_320x480", {320, 480}, engine::ResolutionPolicy::FixedWidth, 1.0f},
        FrameCase{"phone_480x800", {480, 800}, engine::ResolutionPolicy::FixedWidth, 2.1333334f}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST_F(GameApplicationTest, BackgroundDuringTheLoadingScenePausesButTellsNoManager) {
    application_->applicationDidFinishLaunching();
    // The loading scene counts as running only after a step, and the log is then emptied of the
    // launch entries.
    director().step(0);
    log_.clear();

    application_->applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(audioCalls(), (std::vector<Kind>{Kind::PauseAll}));
    EXPECT_TRUE(log_.empty()) << "nothing may store the save record while the loading scene is up";

    application_->applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(audioCalls(), (std::vector<Kind>{Kind::PauseAll, Kind::ResumeAll}));
    // The return is not held back in the same way: all five listeners are told although none of
    // them heard of the background, and the cloud words come after them.
    EXPECT_EQ(log_, (Log{"exercises foreground", "lives foreground", "userInfo foreground",
                         "dailyQuest foreground", "consent foreground", "cloudWords"}));
}

TEST_F(GameApplicationTest, BackgroundFromAnyOtherSceneStoresBeforeTheDailyQuests) {
    launchAndLeaveTheLoadingScene();
    application_->applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(log_, (Log{"exercises background", "lives background", "userInfo background",
                         "dailyQuest background"}));

    log_.clear();
    application_->applicationWillEnterForeground();
    application_->applicationDidEnterBackground();
    // The return gives five listeners plus the cloud words, 6 entries, and the next background
    // gives 4.
    EXPECT_EQ(log_.size(), 6u + 4u) << "background and foreground alternate any number of times";
}

TEST_F(GameApplicationTest, DestroyingTheApplicationEndsTheAudio) {
    // The recording engine belongs to AudioEngine and not to the application, so audio_ can still
    // be read here. The second reset in TearDown then has nothing left to do.
    application_.reset();
    EXPECT_EQ(audioCalls(), (std::vector<Kind>{Kind::End}));
}

// Compares the pointers with the real singletons, so both the members and their order are fixed.
// The recording services above repeat this order by hand and need the same change if it ever
// moves.
TEST(GameServicesTest, TheGameTellsItsManagersInTheirFixedOrder) {
    GameServices services;
    const std::vector<AppChangeStateProtocol*> background = {
        ExercisesManager::getInstance(), LivesManager::getInstance(), UserInfoManager::getInstance(),
        DailyQuestManager::getInstance()};
    EXPECT_EQ(services.backgroundListeners(), background);
    std::vector<AppChangeStateProtocol*> foreground = background;
    foreground.push_back(GDPRManager::getInstance());
    EXPECT_EQ(services.foregroundListeners(), foreground);
    EXPECT_FALSE(services.isLoadingScene(nullptr));
    EXPECT_FALSE(services.isLoadingScene(engine::Scene::create()));
    // This test has no fixture, so it resets the shared director itself.
    engine::Director::getInstance()->reset();
}

}  // namespace
