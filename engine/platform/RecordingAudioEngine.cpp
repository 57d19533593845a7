/*
 * Logs calls with the time they came and keeps a small model of the output beside the log: whether
 * it is open, whether it is paused and which ids play. Preload and play open the output on demand
 * through init(), which logs an entry of its own. Clearing the log leaves the model as it is.
 */
#include "engine/platform/RecordingAudioEngine.h"

#include <algorithm>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"

namespace engine {

void RecordingAudioEngine::record(Call call) {
    call.steadyMilliseconds = Clock::instance().steadyMilliseconds();
    calls_.push_back(std::move(call));
}

bool RecordingAudioEngine::init() {
    record({Call::Kind::Init});
    initialised_ = initSucceeds_;
    return initialised_;
}

void RecordingAudioEngine::preload(const std::string& file, std::function<void(bool loaded)> callback) {
    record({Call::Kind::Preload, file});
    // While init() keeps failing, every preload and play tries it again and logs another Init.
    bool loaded = (initialised_ || init()) && FileUtils::instance().isFileExist(file);
    if (callback)
        MainThreadQueue::instance().post([callback, loaded] { callback(loaded); });
}

int RecordingAudioEngine::play2d(const std::string& file, bool loop, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    Call call{Call::Kind::Play, file, loop, volume};
    if ((initialised_ || init()) && FileUtils::instance().isFileExist(file)) {
        call.audioId = nextId_++;
        playing_[call.audioId] = {file, loop, volume};
    }
    // Recorded last so that the entry carries the id given out; an Init made on demand therefore
    // stands before its Play.
    record(call);
    return call.audioId;
}

void RecordingAudioEngine::setVolume(int audioId, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Logged with the clamped volume, even when the id is not playing.
    record({Call::Kind::SetVolume, "", false, volume, audioId});
    auto found = playing_.find(audioId);
    if (found != playing_.end())
        found->second.volume = volume;
}

void RecordingAudioEngine::stop(int audioId) {
    record({Call::Kind::Stop, "", false, 0, audioId});
    playing_.erase(audioId);
}

void RecordingAudioEngine::pauseAll() {
    record({Call::Kind::PauseAll});
    paused_ = true;
}

void RecordingAudioEngine::resumeAll() {
    record({Call::Kind::ResumeAll});
    paused_ = false;
}

void RecordingAudioEngine::end() {
    record({Call::Kind::End});
    // nextId_ is not reset, so an id from before end() does not name a later instance.
    playing_.clear();
    initialised_ = false;
    paused_ = false;
}

}  // namespace engine
