#pragma once

#include "engine/platform/AudioEngine.h"

namespace engine {

// A back end that plays nothing and keeps nothing, for headless runs that may last for hours. Files are
// resolved like the real back end does, so a missing file gives kInvalidAudioId here too.
class SilentAudioEngine : public AudioEngine {
  public:
    bool init() override { return true; }
    void preload(const std::string& file, std::function<void(bool loaded)> callback = nullptr) override;
    int play2d(const std::string& file, bool loop = false, float volume = 1.0f) override;
    void setVolume(int audioId, float volume) override {}
    void stop(int audioId) override {}
    void pauseAll() override {}
    void resumeAll() override {}
    void end() override {}

  private:
    int nextId_ = 0;
};

}  // namespace engine
