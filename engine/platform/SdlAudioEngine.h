#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/PeakLimiter.h"
#include "engine/platform/PlayMerger.h"
#include "engine/platform/SoundVariants.h"

struct Mix_Chunk;

namespace engine {

// SDL_mixer back end. Every sound, music included, is a decoded chunk on its own mixer channel, so two looped
// tracks can cross-fade. The sounds are mono, so the mixer runs in mono float, which does not clip while it
// sums; its output passes a peak limiter before the device gets it. Plays of one file that start within
// PlayMerger's window are one play, and a file with variants plays one of them each time. Without an audio
// device init() fails and nothing plays.
class SdlAudioEngine : public AudioEngine {
  public:
    static constexpr int kChannels = 32;
    static constexpr int kSampleRate = 44100;
    // 512 frames (12 ms) a buffer, or what the device asks for instead.
    static constexpr int kBufferFrames = 512;

    SdlAudioEngine() = default;
    ~SdlAudioEngine() override;

    bool init() override;
    void preload(const std::string& file, std::function<void(bool loaded)> callback = nullptr) override;
    int play2d(const std::string& file, bool loop = false, float volume = 1.0f) override;
    void setVolume(int audioId, float volume) override;
    void stop(int audioId) override;
    void pauseAll() override;
    void resumeAll() override;
    void end() override;

    // The id's channel while it still plays, else -1.
    int channelOf(int audioId);

  private:
    struct Sound {
        std::vector<Mix_Chunk*> variants;
        VariantPicker picker;
    };

    Sound* soundFor(const std::string& file);

    bool initialised_ = false;
    bool initFailed_ = false;
    int nextId_ = 0;
    std::map<std::string, Sound> sounds_;  // by the file's full path
    std::map<int, int> channelOfId_;
    std::map<int, int> idOnChannel_;
    PlayMerger merger_;
    std::unique_ptr<PeakLimiter> limiter_;  // runs on the audio thread while the output is open
};

}  // namespace engine
