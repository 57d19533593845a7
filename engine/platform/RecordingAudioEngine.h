#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/platform/AudioEngine.h"

namespace engine {

// A back end that plays nothing and records every call (tests and --headless). Files are resolved like the
// real back end does, so a missing file gives kInvalidAudioId here too. Instances stay "playing" until
// stopped or ended.
class RecordingAudioEngine : public AudioEngine {
  public:
    struct Call {
        enum class Kind { Init, Preload, Play, SetVolume, Stop, PauseAll, ResumeAll, End };
        Kind kind;
        std::string file{};              // Preload, Play
        bool loop = false;               // Play
        float volume = 0;                // Play, SetVolume
        int audioId = kInvalidAudioId;   // Play (the answer), SetVolume, Stop
        int64_t steadyMilliseconds = 0;  // the engine clock when the call came
    };
    struct Instance {
        std::string file;
        bool loop = false;
        float volume = 0;
    };

    // Lets tests see the path where the output cannot be opened.
    void setInitSucceeds(bool succeeds) { initSucceeds_ = succeeds; }

    bool init() override;
    void preload(const std::string& file, std::function<void(bool loaded)> callback = nullptr) override;
    int play2d(const std::string& file, bool loop = false, float volume = 1.0f) override;
    void setVolume(int audioId, float volume) override;
    void stop(int audioId) override;
    void pauseAll() override;
    void resumeAll() override;
    void end() override;

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    const std::map<int, Instance>& playing() const { return playing_; }
    bool isPlaying(int audioId) const { return playing_.count(audioId) > 0; }
    bool isPaused() const { return paused_; }
    bool isInitialised() const { return initialised_; }

  private:
    void record(Call call);

    bool initSucceeds_ = true;
    bool initialised_ = false;
    bool paused_ = false;
    int nextId_ = 0;
    std::vector<Call> calls_;
    std::map<int, Instance> playing_;
};

}  // namespace engine
