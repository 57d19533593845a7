/*
 * Checks which sounds and music tracks the sound manager starts, fades and stops, using an audio
 * engine that records each call instead of playing. A test sets switches or engine first, then
 * gets the manager, which reads the switches and preloads as it is created. Fades advance on
 * scheduler updates, so tests move them on with tick and read the volumes back from the recorded
 * calls. Switches live in the user defaults and changes to them are reported as events.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "game/app/SoundManager.h"
#include "game/app/UserDefaultsManager.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using Call = engine::RecordingAudioEngine::Call;

class SoundManagerTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* file : {"music_home.ogg", "music_game.ogg", "music_task_boss.ogg",
                                 "button_touch.ogg", "alert_win_coins_transfer.ogg"}) {
            writeResource(file, "sound");
        }
        // Installed before any test asks for the manager, because its preload calls go to the
        // engine present at that moment.
        installAudio(true);
    }

    void TearDown() override {
        // The manager goes first, while the engine it has used is still in place. The fresh engine
        // then drops the recorded calls and tracks, so none reach the next test.
        SoundManager::resetInstance();
        engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
        GameTest::TearDown();
    }

    void installAudio(bool initSucceeds) {
        auto recording = std::make_unique<engine::RecordingAudioEngine>();
        recording->setInitSucceeds(initSucceeds);
        // The pointer is taken before ownership moves to AudioEngine. It is valid until the next
        // setInstance, which is why each installation sets it anew.
        audio_ = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
    }

    // One tick is 0.1 seconds, which moves a fade by 0.1 in volume: 0 to 0.5 takes five.
    static void tick() { engine::Director::getInstance()->getScheduler()->update(0.1f); }

    // The volumes set on the track, in order, since the calls were last cleared.
    std::vector<float> volumesOf(int audioId) const {
        std::vector<float> volumes;
        for (const Call& call : audio_->calls()) {
            if (call.kind == Call::Kind::SetVolume && call.audioId == audioId)
                volumes.push_back(call.volume);
        }
        return volumes;
    }

    int playedCount() const {
        int count = 0;
        for (const Call& call : audio_->calls())
            count += call.kind == Call::Kind::Play;
        return count;
    }

    // The id of the only looped track playing.
    int loopedTrack() const {
        // Stays -1 when no looped track plays. Music loops and effects do not, so this finds the
        // music; call it when no cross-fade is running, since a second looped track fails the
        // test.
        int found = -1;
        for (const auto& [id, instance] : audio_->playing()) {
            if (instance.loop) {
                EXPECT_EQ(found, -1) << "two looped tracks playing";
                found = id;
            }
        }
        return found;
    }

    static void expectVolumes(const std::vector<float>& actual, const std::vector<float>& expected) {
        // A wrong count leaves this helper at once, so the loop cannot index past the shorter
        // list. The tolerance allows for rounding in repeated steps of 0.1.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-5) << i;
    }

    engine::RecordingAudioEngine* audio_ = nullptr;
};

TEST_F(SoundManagerTest, StartUpPreloadsTheMusicTracksAndReadsTheSwitches) {
    // Stored before the first getInstance, as the switches are read at creation. The three tracks
    // are preloaded even though music is off, and the effects are not.
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::musicOn, 0);
    SoundManager* manager = SoundManager::getInstance();
    EXPECT_TRUE(manager->getSoundOn());
    EXPECT_FALSE(manager->getMusicOn());
    std::vector<std::string> preloaded;
    for (const Call& call : audio_->calls()) {
        if (call.kind == Call::Kind::Preload)
            preloaded.push_back(call.file);
    }
    EXPECT_EQ(preloaded,
              (std::vector<std::string>{"music_home.ogg", "music_game.ogg", "music_task_boss.ogg"}));
}

TEST_F(SoundManagerTest, NoPreloadWhenTheAudioOutputCannotOpen) {
    // Replaces the engine from SetUp, so it too must come before the manager is created.
    installAudio(false);
    SoundManager::getInstance();
    for (const Call& call : audio_->calls())
        EXPECT_NE(call.kind, Call::Kind::Preload);
}

TEST_F(SoundManagerTest, SoundSwitchIsStoredReportedAndSilencesEffects) {
    SoundManager* manager = SoundManager::getInstance();
    manager->playSound(SoundType::alertWinCoinsTransfer);
    ASSERT_EQ(playedCount(), 1);
    EXPECT_FLOAT_EQ(audio_->calls().back().volume, 0.2f);
    EXPECT_FALSE(audio_->calls().back().loop);

    manager->setSoundOn(false);
    manager->playSound(SoundType::buttonTouch);
    manager->playSound(SoundType::none);
    EXPECT_EQ(playedCount(), 1);
    // The fallback passed is 1, so a 0 can come from the stored value alone.
    EXPECT_EQ(UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::soundOn, 1), 0);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].category, "Sound");
    EXPECT_EQ(events()[0].action, "off");

    // Dropping the manager and relaunching forces the switch to be read from storage rather than
    // from memory.
    SoundManager::resetInstance();
    relaunch();
    EXPECT_FALSE(SoundManager::getInstance()->getSoundOn());
}

TEST_F(SoundManagerTest, MusicOffOnlyRemembersTheTrackAndSwitchingOnFadesItIn) {
    SoundManager* manager = SoundManager::getInstance();
    manager->setMusicOn(false);
    manager->playMusic(SoundType::musicGame);
    EXPECT_EQ(manager->getCurrentMusic(), SoundType::musicGame);
    EXPECT_EQ(playedCount(), 0);

    // Clears the calls so that the play and volume calls checked below belong to switching the
    // music on.
    audio_->clearCalls();
    manager->setMusicOn(true);
    const int track = loopedTrack();
    ASSERT_NE(track, -1);
    EXPECT_EQ(audio_->playing().at(track).file, "music_game.ogg");
    for (const Call& call : audio_->calls()) {
        if (call.kind == Call::Kind::Play) {
            EXPECT_FLOAT_EQ(call.volume, 0.0f) << "the track starts where its fade begins";
        }
    }
    for (int i = 0; i < 5; ++i)
        tick();
    // A sixth tick after the fade is complete: the list below ends at 0.5 with six entries, the
    // starting 0 and five steps, so this tick sets no volume.
    tick();
    expectVolumes(volumesOf(track), {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    EXPECT_TRUE(audio_->isPlaying(track));
    EXPECT_EQ(events().back().category, "Music");
    EXPECT_EQ(events().back().action, "on");
}

TEST_F(SoundManagerTest, FadeToZeroStopsTheTrackOnItsFifthTick) {
    SoundManager* manager = SoundManager::getInstance();
    manager->playMusic(SoundType::musicHome);
    // Lets the fade-in reach 0.5 first, so the calls recorded after clearing belong to the
    // fade-out.
    for (int i = 0; i < 5; ++i)
        tick();
    const int track = loopedTrack();
    audio_->clearCalls();

    manager->playMusic(SoundType::none);
    EXPECT_EQ(manager->getCurrentMusic(), SoundType::none);
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_TRUE(audio_->isPlaying(track));
    tick();
    EXPECT_FALSE(audio_->isPlaying(track));
    // The starting volume is set at once and each tick lowers it by 0.1, which makes six values
    // from five ticks. The stop must come last, after the volume has reached 0.
    expectVolumes(volumesOf(track), {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0});
    EXPECT_EQ(audio_->calls().back().kind, Call::Kind::Stop);
}

TEST_F(SoundManagerTest, StoppingWhileNothingPlaysKeepsTheCurrentMusic) {
    SoundManager* manager = SoundManager::getInstance();
    // With music off the track is remembered but not started, so stopMusic finds nothing to stop
    // and must not forget it. playMusic with none, in contrast, does clear the current music.
    manager->setMusicOn(false);
    manager->playMusic(SoundType::musicTaskBoss);
    manager->stopMusic(false);
    EXPECT_EQ(manager->getCurrentMusic(), SoundType::musicTaskBoss);
}

TEST_F(SoundManagerTest, AFadeOutStartedDuringTheFadeInReplacesItAndStillStopsTheTrack) {
    SoundManager* manager = SoundManager::getInstance();
    manager->playMusic(SoundType::musicGame);
    const int track = loopedTrack();
    tick();
    tick();
    audio_->clearCalls();
    // Two ticks have brought the volume to 0.2, yet the fade-out begins at 0.5. Eight ticks are
    // more than it needs, so a fade-in still running would show up as extra volumes.
    manager->stopMusic(true);
    EXPECT_EQ(manager->getCurrentMusic(), SoundType::musicGame);
    for (int i = 0; i < 8; ++i)
        tick();
    expectVolumes(volumesOf(track), {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0});
    EXPECT_TRUE(audio_->playing().empty());
}

TEST_F(SoundManagerTest, ChangingTracksCrossFadesAndLeavesOnlyTheNewOne) {
    SoundManager* manager = SoundManager::getInstance();
    manager->playMusic(SoundType::musicHome);
    const int home = loopedTrack();
    tick();
    // Two changes with no tick between them: the middle track is replaced before its fade has
    // moved, and it has to be stopped like the first one.
    manager->playMusic(SoundType::musicGame);
    manager->playMusic(SoundType::musicTaskBoss);
    // A fade-out takes five ticks, so after six both older tracks must be gone. That is also what
    // allows loopedTrack to be called again below.
    for (int i = 0; i < 6; ++i)
        tick();
    ASSERT_EQ(audio_->playing().size(), 1u);
    const int boss = loopedTrack();
    EXPECT_NE(boss, home);
    EXPECT_EQ(audio_->playing().at(boss).file, "music_task_boss.ogg");
    EXPECT_NEAR(audio_->playing().at(boss).volume, 0.2f, 1e-5);
}

TEST_F(SoundManagerTest, SwitchingMusicOffAndOnRestartsTheSameTrack) {
    SoundManager* manager = SoundManager::getInstance();
    manager->playMusic(SoundType::musicHome);
    const int first = loopedTrack();
    manager->setMusicOn(false);
    // Five ticks complete the fade-out. The track ends, but the current music is kept for
    // switching on again.
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_TRUE(audio_->playing().empty());
    EXPECT_EQ(manager->getCurrentMusic(), SoundType::musicHome);
    EXPECT_EQ(UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::musicOn, 1), 0);

    manager->setMusicOn(true);
    const int second = loopedTrack();
    // A new id shows that the track is started afresh and not resumed.
    EXPECT_NE(second, first);
    EXPECT_EQ(audio_->playing().at(second).file, "music_home.ogg");
}

TEST_F(SoundManagerTest, AMissingMusicFileLeavesNoTrack) {
    SoundManager* manager = SoundManager::getInstance();
    writeResource("music_home.ogg", "");
    // The path is looked up while the file still exists. The manager was created earlier, so the
    // file goes missing between preload and playing.
    std::filesystem::remove(engine::FileUtils::instance().fullPathForFilename("music_home.ogg"));
    manager->playMusic(SoundType::musicHome);
    EXPECT_TRUE(audio_->playing().empty());
    manager->stopMusic(false);
    // The requested music is remembered even though it could not start, and stopping with no track
    // leaves it so.
    EXPECT_EQ(manager->getCurrentMusic(), SoundType::musicHome);
}

}  // namespace
