#include "engine/platform/RecordingAudioEngine.h"

#include <algorithm>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"

namespace engine {

bool RecordingAudioEngine::init() {
    calls_.push_back({Call::Kind::Init});
    initialised_ = initSucceeds_;
    return initialised_;
}

void RecordingAudioEngine::preload(const std::string& file, std::function<void(bool loaded)> callback) {
    calls_.push_back({Call::Kind::Preload, file});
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
    calls_.push_back(call);
    return call.audioId;
}

void RecordingAudioEngine::setVolume(int audioId, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    calls_.push_back({Call::Kind::SetVolume, "", false, volume, audioId});
    auto found = playing_.find(audioId);
    if (found != playing_.end())
        found->second.volume = volume;
}

void RecordingAudioEngine::stop(int audioId) {
    calls_.push_back({Call::Kind::Stop, "", false, 0, audioId});
    playing_.erase(audioId);
}

void RecordingAudioEngine::pauseAll() {
    calls_.push_back({Call::Kind::PauseAll});
    paused_ = true;
}

void RecordingAudioEngine::resumeAll() {
    calls_.push_back({Call::Kind::ResumeAll});
    paused_ = false;
}

void RecordingAudioEngine::end() {
    calls_.push_back({Call::Kind::End});
    playing_.clear();
    initialised_ = false;
    paused_ = false;
}

}  // namespace engine
