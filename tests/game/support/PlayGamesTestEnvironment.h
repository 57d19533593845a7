#pragma once

#include <memory>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/plugins/PlayGamesPlugin.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace game_testing {

// A fresh install with the play-games stand-in signed out, its cloud folder empty, a manual clock and
// interface texts for the character's cloud phrases.
class PlayGamesTest : public GameTest {
  protected:
    static constexpr int64_t START_EPOCH_MILLISECONDS = 1798761599250;

    void SetUp() override {
        GameTest::SetUp();
        clock_ = std::make_shared<engine::ManualClockSource>(START_EPOCH_MILLISECONDS, 1000);
        engine::Clock::instance().setSource(clock_);
        engine::Device::instance().setLanguageOverride("en");
        writeResource(
            "localization/en.json",
            R"({"HOME_CHARACTER_HELLO_PHRASE":"Hello, %s!","HOME_CHARACTER_CLOUD_SAVE_ANDROID":"No cloud"})");
        plugin().signOut();
        plugin().setOffline(false);
        plugin().setDisplayName("Ann");
        plugin().setListener(nullptr);
        plugin().setCloudDirectory(cloud_.slashed());
        drain();
    }

    void TearDown() override {
        drain();
        plugin().setListener(nullptr);
        engine::Device::instance().setLanguageOverride("");
        engine::Clock::instance().setSource(nullptr);
        GameTest::TearDown();
    }

    static engine::PlayGamesPlugin& plugin() { return engine::PlayGamesPlugin::instance(); }
    static void drain() {
        for (int i = 0; i < 4; ++i)
            engine::MainThreadQueue::instance().drain();
    }

    // Puts a saved game into the account as another device would, at the given epoch time. Call it
    // before the helper exists, so that it hears nothing of this sign-in.
    void putSavedGame(const std::string& name, const std::string& contents, int64_t epochMilliseconds) {
        plugin().signIn(false);
        clock_->setEpochMilliseconds(epochMilliseconds);
        plugin().saveGameData(name, reinterpret_cast<const uint8_t*>(contents.data()), contents.size());
        clock_->setEpochMilliseconds(START_EPOCH_MILLISECONDS);
        drain();
        plugin().signOut();
    }

    std::shared_ptr<engine::ManualClockSource> clock_;

  private:
    engine::testing::TemporaryDirectory cloud_;
};

}  // namespace game_testing
