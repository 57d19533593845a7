/*
 * Checks three audio back ends behind one interface: one that records calls, one that makes no
 * sound and one that plays through SDL. The base fixture writes small WAV files into a temporary
 * directory and makes it the only search path, so a name either exists there or is surely absent.
 * Preload answers travel through the main thread queue, so the tests drain it before they look at
 * them. The SDL fixtures choose a driver through the environment before the engine opens its
 * output; with the disk driver the mixed samples can be read back and measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/SdlAudioEngine.h"
#include "engine/platform/SilentAudioEngine.h"
#include "tests/engine/support/TemporaryDirectory.h"

namespace engine {
namespace {

// A short 16-bit mono PCM WAV file of a square wave (SDL_mixer decodes WAV and OGG through the same call).
void writeWav(const std::string& path, int samples, float level = 0.5f) {
    // WAV numbers are little-endian and these helpers write the bytes as they lie in memory, so
    // they rely on a little-endian machine.
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    // Each mono 16-bit sample takes two bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
    out.write("RIFF", 4);
    // This size counts all that follows the field: 36 more header bytes and the samples.
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, the sample rate, bytes per second,
    // bytes per sample frame and bits per sample. The rate and the bytes per second have to change
    // together.
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, 22050);
    u32(out, 22050 * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    // Each period is 50 samples, half at +level and half at -level, so every sample has the same
    // magnitude. The output tests rely on this to recognise a sound by its level.
    for (int i = 0; i < samples; ++i)
        u16(out, static_cast<uint16_t>(static_cast<int16_t>((i % 50 < 25 ? level : -level) * 32767)));
}

class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // At 22050 samples a second the effect lasts 0.1 s and the music 1 s.
        writeWav(sounds_.file("button_touch.wav"), 2205);
        writeWav(sounds_.file("music_home.wav"), 22050);
        // The search paths belong to a shared instance, so they are saved here and put back in
        // TearDown for later tests.
        savedPaths_ = FileUtils::instance().searchPaths();
        FileUtils::instance().setSearchPaths({sounds_.path()});
    }
    void TearDown() override { FileUtils::instance().setSearchPaths(savedPaths_); }

    testing::TemporaryDirectory sounds_;
    std::vector<std::string> savedPaths_;
};

using Kind = RecordingAudioEngine::Call::Kind;

TEST_F(AudioEngineTest, RecordingBackEndRecordsEveryCallInOrder) {
    // The second argument is the steady time in milliseconds, which the recorded calls are
    // compared with below.
    auto clock = std::make_shared<ManualClockSource>(0, 5000);
    Clock::instance().setSource(clock);
    RecordingAudioEngine audio;
    ASSERT_TRUE(audio.init());
    audio.preload("music_home.wav");
    int music = audio.play2d("music_home.wav", true, 1.0f);
    clock->advanceMilliseconds(40);
    int effect = audio.play2d("button_touch.wav", false, 0.2f);
    Clock::instance().setSource(nullptr);
    audio.setVolume(music, 0.1f);
    audio.stop(music);
    audio.pauseAll();
    audio.resumeAll();
    audio.end();

    EXPECT_NE(music, effect);
    const auto& calls = audio.calls();
    std::vector<Kind> kinds;
    for (const auto& call : calls)
        kinds.push_back(call.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Init, Kind::Preload, Kind::Play, Kind::Play, Kind::SetVolume,
                                        Kind::Stop, Kind::PauseAll, Kind::ResumeAll, Kind::End}));
    // The indexes follow the order just checked: 2 and 3 are the two plays and 4 is the volume
    // change.
    EXPECT_EQ(calls[2].file, "music_home.wav");
    EXPECT_TRUE(calls[2].loop);
    EXPECT_EQ(calls[2].audioId, music);
    EXPECT_EQ(calls[2].steadyMilliseconds, 5000);
    EXPECT_EQ(calls[3].steadyMilliseconds, 5040) << "each call carries the engine clock's time";
    EXPECT_FLOAT_EQ(calls[3].volume, 0.2f);
    EXPECT_FALSE(calls[3].loop);
    EXPECT_EQ(calls[4].audioId, music);
    EXPECT_FLOAT_EQ(calls[4].volume, 0.1f);
    // The effect was never stopped, so it is end() that cleared it.
    EXPECT_TRUE(audio.playing().empty());
}

TEST_F(AudioEngineTest, RecordingBackEndKeepsThePlayingState) {
    RecordingAudioEngine audio;
    int music = audio.play2d("music_home.wav", true, 0.5f);
    int effect = audio.play2d("button_touch.wav");
    // Volumes are limited to 1: the 2.0 set here is kept as 1.0.
    audio.setVolume(music, 2.0f);
    EXPECT_FLOAT_EQ(audio.playing().at(music).volume, 1.0f);
    audio.stop(effect);
    EXPECT_FALSE(audio.isPlaying(effect));
    EXPECT_TRUE(audio.isPlaying(music));
    audio.pauseAll();
    EXPECT_TRUE(audio.isPaused());
}

TEST_F(AudioEngineTest, RecordingBackEndPlaysNothingForMissingFilesOrWithoutOutput) {
    RecordingAudioEngine audio;
    EXPECT_EQ(audio.play2d("absent.ogg"), AudioEngine::kInvalidAudioId);
    EXPECT_EQ(audio.play2d(""), AudioEngine::kInvalidAudioId);
    // A play that fails is still recorded.
    EXPECT_EQ(audio.calls().back().kind, Kind::Play);

    RecordingAudioEngine silent;
    silent.setInitSucceeds(false);
    EXPECT_FALSE(silent.init());
    EXPECT_EQ(silent.play2d("button_touch.wav"), AudioEngine::kInvalidAudioId);
    // The optional tells an answer that has not come yet from an answer of false.
    std::optional<bool> loaded;
    silent.preload("music_home.wav", [&loaded](bool ok) { loaded = ok; });
    EXPECT_FALSE(loaded.has_value()) << "the preload answer comes on a later frame";
    MainThreadQueue::instance().drain();
    // The file exists, so the false is due to the failed init.
    EXPECT_EQ(loaded, false);
}

TEST_F(AudioEngineTest, SilentBackEndAnswersLikeAPlayingOneForFilesThatExist) {
    SilentAudioEngine audio;
    const int first = audio.play2d("button_touch.wav");
    // Looped or not, each play gets an id of its own, so callers can tell instances apart without
    // any sound.
    const int second = audio.play2d("music_home.wav", true);
    EXPECT_NE(first, AudioEngine::kInvalidAudioId);
    EXPECT_NE(second, AudioEngine::kInvalidAudioId);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.play2d("absent.ogg"), AudioEngine::kInvalidAudioId);

    std::optional<bool> present;
    std::optional<bool> absent;
    audio.preload("music_home.wav", [&present](bool ok) { present = ok; });
    audio.preload("absent.ogg", [&absent](bool ok) { absent = ok; });
    EXPECT_FALSE(present.has_value()) << "the preload answer comes on a later frame";
    MainThreadQueue::instance().drain();
    EXPECT_EQ(present, true);
    EXPECT_EQ(absent, false);
}

TEST_F(AudioEngineTest, InstalledEngineCanBeReplaced) {
    auto first = std::make_unique<RecordingAudioEngine>();
    // Ownership moves into setInstance, so this plain pointer is good for calls only until the
    // engine is replaced.
    RecordingAudioEngine* firstView = first.get();
    AudioEngine::setInstance(std::move(first));
    EXPECT_EQ(&AudioEngine::instance(), firstView);
    firstView->play2d("button_touch.wav");
    // The new engine is built before the old one is given up, so the two cannot share an address
    // and the comparison below is meaningful.
    AudioEngine::setInstance(std::make_unique<RecordingAudioEngine>());
    EXPECT_NE(&AudioEngine::instance(), firstView);
    // Takes the test's engine out again so that it does not stay installed for later tests.
    AudioEngine::setInstance(nullptr);
}

class SdlAudioEngineTest : public AudioEngineTest {
  protected:
    void SetUp() override {
        AudioEngineTest::SetUp();
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // The value is copied because the pointer from getenv may no longer hold once the variable
        // is changed.
        savedDriver_ = driver ? driver : "";
        // An unset variable and an empty one both give an empty string, so this flag decides
        // whether TearDown restores or unsets it.
        hadDriver_ = driver != nullptr;
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (hadDriver_) {
            ::setenv("SDL_AUDIODRIVER", savedDriver_.c_str(), 1);
        } else {
            ::unsetenv("SDL_AUDIODRIVER");
        }
        AudioEngineTest::TearDown();
    }

  private:
    std::string savedDriver_;
    bool hadDriver_ = false;
};

TEST_F(SdlAudioEngineTest, PlaysStopsAndForgetsInstancesOnTheDummyDevice) {
    SdlAudioEngine audio;
    ASSERT_TRUE(audio.init());
    std::optional<bool> loaded;
    audio.preload("music_home.wav", [&loaded](bool ok) { loaded = ok; });
    MainThreadQueue::instance().drain();
    EXPECT_EQ(loaded, true);

    int music = audio.play2d("music_home.wav", true, 0.5f);
    int effect = audio.play2d("button_touch.wav", false, 1.0f);
    ASSERT_NE(music, AudioEngine::kInvalidAudioId);
    ASSERT_NE(effect, AudioEngine::kInvalidAudioId);
    EXPECT_NE(music, effect);
    EXPECT_GE(audio.channelOf(music), 0);
    // Sounds playing at the same time need separate channels, or changing one would change the
    // other.
    EXPECT_NE(audio.channelOf(music), audio.channelOf(effect));

    audio.setVolume(music, 0.25f);
    audio.pauseAll();
    EXPECT_GE(audio.channelOf(music), 0) << "a paused instance still exists";
    audio.resumeAll();
    audio.stop(music);
    // An id whose sound has been stopped has no channel any more, shown as -1.
    EXPECT_EQ(audio.channelOf(music), -1);
    // Callers may hold on to old ids, so stopping one twice or setting its volume must be
    // accepted.
    audio.stop(music);
    audio.setVolume(music, 1.0f);

    EXPECT_EQ(audio.play2d("absent.ogg"), AudioEngine::kInvalidAudioId);
    audio.end();
    // end() drops the instances that are still registered, so their ids have no channel either.
    EXPECT_EQ(audio.channelOf(effect), -1);
    EXPECT_NE(audio.play2d("button_touch.wav"), AudioEngine::kInvalidAudioId)
        << "playing opens the output again";
}

TEST_F(SdlAudioEngineTest, WithoutAnAudioDeviceNothingPlaysAndNothingBreaks) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The engine is created after the driver name is set, so its init finds no usable driver.
    SdlAudioEngine audio;
    EXPECT_FALSE(audio.init());
    EXPECT_EQ(audio.play2d("button_touch.wav", true, 1.0f), AudioEngine::kInvalidAudioId);
    std::optional<bool> loaded;
    audio.preload("music_home.wav", [&loaded](bool ok) { loaded = ok; });
    MainThreadQueue::instance().drain();
    // The callback is still answered, through the queue as usual, so a caller waiting for it does
    // not hang.
    EXPECT_EQ(loaded, false);
    // From here on each call must simply do nothing, as no sound was ever started.
    audio.setVolume(0, 0.5f);
    audio.stop(0);
    audio.pauseAll();
    audio.resumeAll();
    audio.end();
}

// The back end on SDL's disk driver, which writes the mixer's output to a file in real time.
class SdlAudioOutputTest : public SdlAudioEngineTest {
  protected:
    void SetUp() override {
        // The base goes first: it saves the caller's driver and sets the dummy one, which is then
        // overridden with disk.
        SdlAudioEngineTest::SetUp();
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", sounds_.file("output.raw").c_str(), 1);
        // The engine's clock is moved by hand while the mixer runs in real time. Tests move this
        // one to control how far apart plays seem, and really wait to get samples written.
        clock_ = std::make_shared<ManualClockSource>(0, 1000);
        Clock::instance().setSource(clock_);
    }
    void TearDown() override {
        Clock::instance().setSource(nullptr);
        ::unsetenv("SDL_DISKAUDIOFILE");
        SdlAudioEngineTest::TearDown();
    }

    // What the device got: mono float, the mixer's own format.
    std::vector<float> output() const {
        std::ifstream in(sounds_.file("output.raw"), std::ios::binary);
        std::vector<float> samples;
        float sample = 0;
        // A last sample that is cut short fails the read and is left out.
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
            samples.push_back(sample);
        return samples;
    }

    static float peakOf(const std::vector<float>& samples) {
        // An empty list also gives 0, so a test that expects silence must check separately that
        // samples were written.
        float peak = 0;
        for (float x : samples)
            peak = std::max(peak, std::abs(x));
        return peak;
    }

    static void wait(int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

    std::shared_ptr<ManualClockSource> clock_;
};

TEST_F(SdlAudioOutputTest, StackedLoudSoundsLeaveTheMixerUnderTheLimitersCeiling) {
    // The sounds need four different files, because quick plays of one file are joined into a
    // single instance.
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"})
        writeWav(sounds_.file(name), 11025, 1.0f);
    SdlAudioEngine audio;
    ASSERT_TRUE(audio.init());
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"})
        ASSERT_NE(audio.play2d(name), AudioEngine::kInvalidAudioId);
    // The files last 0.5 s, so all four are still sounding together during this wait.
    wait(300);
    audio.end();
    const float peak = peakOf(output());
    EXPECT_LE(peak, PeakLimiter::kCeiling + 1e-4f) << "four full-scale sounds sum to four times full scale";
    // The lower bound rules out passing through silence or through far too much reduction.
    EXPECT_GT(peak, 0.8f);
}

TEST_F(SdlAudioOutputTest, PlaysOfOneFileCloseTogetherAreOneAndATrackStartsAtItsVolume) {
    SdlAudioEngine audio;
    ASSERT_TRUE(audio.init());
    const int first = audio.play2d("button_touch.wav", false, 0.2f);
    clock_->advanceMilliseconds(20);
    // At 20 ms after the first play the call gives back the running instance, even though it asks
    // for another volume.
    EXPECT_EQ(audio.play2d("button_touch.wav", false, 0.5f), first);
    EXPECT_NE(audio.play2d("music_home.wav", true, 0.0f), first) << "looped tracks never join";
    // This makes 60 ms since the first play, which is far enough for a new instance.
    clock_->advanceMilliseconds(40);
    EXPECT_NE(audio.play2d("button_touch.wav", false, 0.5f), first);
    audio.end();

    // The track started at volume 0 is silent from its first buffer on.
    SdlAudioEngine silent;
    ASSERT_TRUE(silent.init());
    ASSERT_NE(silent.play2d("music_home.wav", true, 0.0f), AudioEngine::kInvalidAudioId);
    wait(150);
    silent.end();
    const auto samples = output();
    ASSERT_FALSE(samples.empty());
    // The peak can be exactly 0 only if the file holds this engine's output alone, without the
    // sounds of the first one.
    EXPECT_EQ(peakOf(samples), 0.0f);
}

TEST_F(SdlAudioOutputTest, AFileWithVariantsPlaysAnotherOneEachTime) {
    // The two variants differ only in level, so the level in the output tells which one was
    // played.
    writeWav(sounds_.file("tap.wav"), 2205, 0.2f);
    writeWav(sounds_.file("tap.2.wav"), 2205, 0.6f);
    SdlAudioEngine audio;
    ASSERT_TRUE(audio.init());
    audio.play2d("tap.wav");
    wait(150);
    // The real wait does not move the manual clock, and without this the second play would seem to
    // come at the same moment and join the first.
    clock_->advanceMilliseconds(150);
    audio.play2d("tap.wav");
    wait(150);
    audio.end();
    // One play at each level, each a tenth of a second.
    int quiet = 0;
    int loud = 0;
    for (float x : output()) {
        // Each comparison adds 0 or 1. The bands lie around the levels 0.2 and 0.6 without
        // touching, so no sample counts for both.
        quiet += std::abs(x) > 0.15f && std::abs(x) < 0.3f;
        loud += std::abs(x) > 0.5f && std::abs(x) < 0.75f;
    }
    // More than 3000 samples from a tenth of a second needs an output rate above 30000 a second,
    // higher than that of the files.
    EXPECT_GT(quiet, 3000);
    EXPECT_GT(loud, 3000);
}

}  // namespace
}  // namespace engine
