#pragma once

#include <map>
#include <string>

#include "engine/platform/AudioEngine.h"

struct Mix_Chunk;

namespace engine {

// SDL_mixer back end. Every sound, music included, is a decoded chunk on its own mixer channel, so two looped
// tracks can cross-fade. Without an audio device init() fails and nothing plays.
class SdlAudioEngine : public AudioEngine {
  public:
    static constexpr int kChannels = 32;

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
    Mix_Chunk* chunkFor(const std::string& file);

    bool initialised_ = false;
    bool initFailed_ = false;
    int nextId_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;  // by full path
    std::map<int, int> channelOfId_;
    std::map<int, int> idOnChannel_;
};

}  // namespace engine
