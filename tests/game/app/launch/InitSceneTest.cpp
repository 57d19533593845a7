/*
 * Runs the loading scene through its start-up steps and checks that the home scene follows once,
 * after both the game-data restore and the consent check have ended. Most tests use steps from
 * manualSteps, which park the completion callbacks in the fixture so that the test picks when and
 * in which order they fire. The Play Games and country lookup tests take the game's own steps
 * instead and replace just the home scene, and in one case the push, to observe the outcome.
 * Managers, clock and HTTP client are shared instances, so the fixture and the tests that change
 * them put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"
#include "engine/plugins/PlayGamesPlugin.h"
#include "engine/scene/AssetPaths.h"
#include "engine/text/FontFace.h"
#include "game/app/Constants.h"
#include "game/app/InitScene.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/CharacterNode.h"
#include "game/progress/EquipmentManager.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/NetworkManager.h"
#include "game/words/services/GDPRManager.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/game/support/PlainScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

class InitSceneTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The language is fixed before the managers are reset, so instances made from here on see
        // English whatever the machine's own language is.
        engine::Device::instance().setLanguageOverride("en");
        LanguageManager::resetInstance();
        UserInfoManager::resetInstance();
        EquipmentManager::resetInstance();
    }

    void TearDown() override {
        // Scenes go before the managers they may still use. After this, home_ and the entries of
        // pushes_ must not be dereferenced, since the fixture holds plain pointers and no
        // reference of its own.
        director().reset();
        EquipmentManager::resetInstance();
        UserInfoManager::resetInstance();
        // Takes out the manual clock that one test installs, so that it does not reach the next
        // test.
        engine::Clock::instance().setSource(nullptr);
        engine::Device::instance().setLanguageOverride("");
        UiTest::TearDown();
    }

    // Steps answered by the test: each start is kept until the test finishes it.
    InitSceneSteps manualSteps(bool consentAtOnce) {
        // The lambdas capture the fixture, so a scene built from these steps must not outlive it;
        // the director reset in TearDown sees to that.
        InitSceneSteps steps;
        steps.restoreGameData = [this](std::function<void()> done) { finishRestore_ = std::move(done); };
        steps.checkConsent = [this, consentAtOnce](BaseScene*, std::function<void(bool)> done) {
            // Answering here, inside the check itself, covers the case where consent is settled
            // before checkConsent returns. The scene then starts with one pending step instead of
            // two.
            if (consentAtOnce) {
                done(true);
                return;
            }
            finishConsent_ = std::move(done);
        };
        steps.consentSettled = [this] { ++consentSettled_; };
        steps.createHomeScene = [this] {
            home_ = game_testing::PlainScene::create();
            return home_;
        };
        // The push is recorded and also carried out, so a test can count pushes while the director
        // really changes scene.
        steps.pushScene = [this](BaseScene*, BaseScene* scene) {
            pushes_.push_back(scene);
            director().pushScene(scene);
        };
        return steps;
    }

    InitScene* runLoadingScene(InitSceneSteps steps) {
        InitScene* scene = InitScene::create(std::move(steps));
        director().runWithScene(scene);
        // A frame of zero length lets the scene start its steps without moving any timer, so
        // progress and delays are still at zero when the test begins.
        step(0);
        return scene;
    }

    // Set once the scene has started its restore; calling it earlier would call an empty function.
    std::function<void()> finishRestore_;
    // Stays empty when manualSteps was given true, because the answer has then been delivered
    // already.
    std::function<void(bool)> finishConsent_;
    int consentSettled_ = 0;
    BaseScene* home_ = nullptr;
    std::vector<BaseScene*> pushes_;
};

// Each order puts a different step last: the answer itself in the first, the end of the pause in
// the other two. The push must come with that last step and not before.
TEST_F(InitSceneTest, HomeIsPushedOnceWhicheverStepEndsLast) {
    // The restore's delay of 0.15 s means "restore" finishes its step only after that much time.
    const std::vector<std::vector<std::string>> orders = {
        {"restore", "wait", "consent"},
        {"consent", "restore", "wait"},
        {"restore", "consent", "wait"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0] + " " + order[1] + " " + order[2]);
        // The entries left from the previous order belong to a director that has been reset, and
        // they would spoil the count.
        pushes_.clear();
        InitScene* scene = runLoadingScene(manualSteps(false));
        EXPECT_EQ(scene->getPending(), 2);
        for (const std::string& move : order) {
            if (move == "restore")
                finishRestore_();
            else if (move == "consent")
                finishConsent_(false);
            else
                advance(0.2f);
            // The loop variable is a reference into the vector, so comparing addresses tells
            // whether this is the last move. A push during any earlier move fails here.
            EXPECT_TRUE(pushes_.empty() || &move == &order.back());
        }
        // Another second of frames gives a wrong second push time to show up before the count.
        advance(1);
        ASSERT_EQ(pushes_.size(), 1u);
        EXPECT_EQ(pushes_[0], home_);
        EXPECT_EQ(scene->getPending(), 0);
        director().reset();
        // The reset director gets its renderer and design size again, as the next round builds a
        // new scene on it.
        director().setRenderer(renderer());
        director().setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
    }
}

TEST_F(InitSceneTest, SettledConsentLeavesOnlyTheRestoreAndItsShortPause) {
    InitScene* scene = runLoadingScene(manualSteps(true));
    EXPECT_FLOAT_EQ(scene->getProgressBar()->getPercent(), 0);
    EXPECT_EQ(scene->getPending(), 1) << "the consent answered inside its own check";
    EXPECT_EQ(consentSettled_, 1);
    // With the restore still open the bar stops at 90; the last part is kept for the restore's
    // end.
    advance(0.6f);
    EXPECT_FLOAT_EQ(scene->getProgressBar()->getPercent(), 90);

    finishRestore_();
    advance(0.1f);
    EXPECT_FLOAT_EQ(scene->getProgressBar()->getPercent(), 100);
    EXPECT_TRUE(pushes_.empty()) << "the home scene waits 0.15 s after the restore";
    // 0.1 s and 0.1 s make 0.2 s since the restore, past the 0.15 s pause, while the first 0.1 s
    // alone was still inside it.
    advance(0.1f);
    EXPECT_EQ(pushes_.size(), 1u);
}

TEST_F(InitSceneTest, ARestoreBeforeTheConsentAnswerFillsTheBarButWaitsForTheAnswer) {
    InitScene* scene = runLoadingScene(manualSteps(false));
    finishRestore_();
    advance(2);
    EXPECT_FLOAT_EQ(scene->getProgressBar()->getPercent(), 100);
    EXPECT_EQ(scene->getPending(), 1);
    EXPECT_TRUE(pushes_.empty());
    // No frame is run after the answer: the pause ended long ago, so the push has to happen inside
    // this call.
    finishConsent_(true);
    EXPECT_EQ(pushes_.size(), 1u);
}

TEST_F(InitSceneTest, ShowsTheLocalisedLoadingTextARuleTipAndTheStillCharacter) {
    std::vector<std::string> tips;
    for (const auto& key : InitScene::ruleTipKeys())
        tips.push_back(LanguageManager::getString(key));
    // The tip is drawn at random, so several seeds are tried, and each result only has to be one
    // of the known tips.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::Random::seed(seed);
        InitScene* scene = runLoadingScene(manualSteps(false));
        EXPECT_EQ(scene->getLoadingLabel()->getString(), "Loading...");
        EXPECT_NE(std::find(tips.begin(), tips.end(), scene->getTipLabel()->getString()), tips.end());
        EXPECT_EQ(scene->getCharacter()->getTouchActionType(), CharacterTouchActionType::NONE);
        // On the 320 by 480 design size this gives x = 170 * 0.4 = 68 and y = 272 * 0.3 = 81.6.
        EXPECT_FLOAT_EQ(scene->getCharacter()->getPosition().x, (320 - 150) * 0.4f);
        EXPECT_FLOAT_EQ(scene->getCharacter()->getPosition().y, (480 - 208) * 0.3f);
        director().reset();
        director().setRenderer(renderer());
        director().setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
    }
    EXPECT_GE(NodeFactory::getInstance()->textureCount(), textureNamePreloadTextures().size())
        << "the start-up textures are made before the first frame";
}

// Russian texts need the fallback face: the game font has no Cyrillic letters.
TEST_F(InitSceneTest, CyrillicTextIsDrawnFromTheFallbackFont) {
    runLoadingScene(manualSteps(false));
    auto& fonts = engine::FontLibrary::instance();
    auto gameFont = fonts.face(engine::resolveAssetPath(FONT::BANGERS));
    ASSERT_TRUE(gameFont);
    const engine::ResolvedGlyph glyph = fonts.resolve(*gameFont, U'\u0416');  // Ж
    // Glyph index 0 is a font's "missing glyph", so a non-zero index means that a real letter was
    // found. The next check shows it came from another face than the game font.
    EXPECT_NE(glyph.index, 0u);
    EXPECT_NE(glyph.face, gameFont.get());
}

TEST_F(InitSceneTest, APlayGamesServiceThatNeverAnswersStillLeadsHome) {
    auto clock = std::make_shared<engine::ManualClockSource>(1798761599250, 1000);
    engine::Clock::instance().setSource(clock);
    engine::PlayGamesPlugin::instance().signOut();
    // A region known from an earlier launch settles the consent without a lookup.
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::europeanUnion, 0);
    // Reset after the value is stored, so the instance the scene uses is created with the region
    // already known.
    GDPRManager::resetInstance();
    InitSceneSteps steps = initSceneGameSteps();
    steps.createHomeScene = [this] {
        home_ = game_testing::PlainScene::create();
        return home_;
    };
    InitScene* scene = InitScene::create(std::move(steps));
    // The sign-in's status is on its way; nobody hears it, so the service stays silent.
    engine::PlayGamesPlugin::instance().setListener(nullptr);
    director().runWithScene(scene);
    // Five seconds of frames with no answer must leave the loading scene up. Home comes only after
    // the clock itself is moved on by 21 s.
    advance(5);
    EXPECT_EQ(director().getRunningScene(), scene);
    clock->advanceMilliseconds(21 * 1000);
    advance(2);
    EXPECT_EQ(director().getRunningScene(), home_);
    GDPRManager::resetInstance();
}

TEST_F(InitSceneTest, ACountryLookupThatTimesOutStillLeadsHomeOnce) {
    using engine::testing::LoopbackHttpServer;
    // The handler needs the server it belongs to, which does not exist yet while its routes are
    // built. It captures this pointer by reference, and the pointer is filled in before any
    // request is sent.
    LoopbackHttpServer* server = nullptr;
    LoopbackHttpServer silent({{"/json", [&server](int socket) { server->hold(socket); }}});
    server = &silent;
    engine::HttpClientSettings settings;
    settings.connectTimeoutMilliseconds = 2000;
    // Short enough to keep the test quick, yet longer than the few frames run before the lookup is
    // checked as still in flight.
    settings.totalTimeoutMilliseconds = 300;
    engine::HttpClient::instance().setSettings(settings);
    NetworkAddresses addresses;
    addresses.countryLookup = silent.url("/json");
    NetworkManager::getInstance()->setAddresses(addresses);
    // No region stored yet, so the consent check has to ask for the country.
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::europeanUnion, 2);
    GDPRManager::resetInstance();

    InitSceneSteps steps = initSceneGameSteps();
    steps.createHomeScene = [this] {
        home_ = game_testing::PlainScene::create();
        return home_;
    };
    steps.pushScene = [this](BaseScene* from, BaseScene* scene) {
        // Counts the push, then goes through the scene's own pushScene, so the running scene can
        // be checked as well.
        pushes_.push_back(scene);
        from->pushScene(scene);
    };
    InitScene* scene = InitScene::create(std::move(steps));
    director().runWithScene(scene);
    // A few frames, well inside the client's time-out: the restore is done, the lookup is not.
    advance(0.2f);
    EXPECT_EQ(scene->getPending(), 1);
    EXPECT_TRUE(pushes_.empty()) << "the lookup is still waiting on the server";
    EXPECT_EQ(engine::HttpClient::instance().requestsInFlight(), 1u);

    // The client's time-out ends the lookup; its failure comes back through the frames' queue.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The client's time-out runs in real time, so the loop waits on the client and then runs a
    // frame to deliver the result. The three-second limit turns a lookup that never ends into a
    // failed check instead of a hang.
    while (pushes_.empty() && std::chrono::steady_clock::now() < deadline) {
        engine::HttpClient::instance().waitForActivity(20);
        step(1.0f / 60);
    }
    advance(2);
    ASSERT_EQ(pushes_.size(), 1u);
    EXPECT_EQ(pushes_[0], home_);
    EXPECT_EQ(director().getRunningScene(), home_);
    EXPECT_EQ(scene->getPending(), 0);
    EXPECT_EQ(GDPRManager::getInstance()->region(), 2) << "a failed lookup leaves the region open";
    EXPECT_GE(silent.requestsServed(), 1);

    // The scene goes first, then the addresses, client settings and consent manager are restored,
    // as later tests share them.
    director().reset();
    NetworkManager::getInstance()->setAddresses(NetworkAddresses::fromBuild());
    engine::HttpClient::instance().setSettings({});
    GDPRManager::resetInstance();
}

}  // namespace
