#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Plays sound files found through the file utilities' search paths. Every id names one playing instance;
// an id that has stopped or finished is silently ignored. Main thread only.
class AudioEngine {
  public:
    static constexpr int kInvalidAudioId = -1;

    // The installed back end (the player installs the SDL one, or the silent one when headless);
    // a recording back end until one is installed.
    static AudioEngine& instance();
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    virtual ~AudioEngine() = default;

    // Opens the output; true when sound can play. Playing initialises on demand.
    virtual bool init() = 0;
    // Decodes a file ahead of its first play; the callback, when given, is told on a later frame whether it
    // loaded.
    virtual void preload(const std::string& file, std::function<void(bool loaded)> callback = nullptr) = 0;
    // The new instance's id, or kInvalidAudioId when nothing plays (missing file, no output).
    virtual int play2d(const std::string& file, bool loop = false, float volume = 1.0f) = 0;
    // Volume 0 to 1 (clamped).
    virtual void setVolume(int audioId, float volume) = 0;
    virtual void stop(int audioId) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // Stops everything, frees what was decoded and closes the output.
    virtual void end() = 0;
};

}  // namespace engine
