/*
 * Answers preloads and plays by whether the file exists, handing out running ids without
 * remembering them, so memory does not grow with the number of plays.
 */
#include "engine/platform/SilentAudioEngine.h"

#include <limits>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"

namespace engine {

void SilentAudioEngine::preload(const std::string& file, std::function<void(bool loaded)> callback) {
    const bool loaded = FileUtils::instance().isFileExist(file);
    if (callback)
        MainThreadQueue::instance().post([callback, loaded] { callback(loaded); });
}

int SilentAudioEngine::play2d(const std::string& file, bool loop, float volume) {
    if (!FileUtils::instance().isFileExist(file))
        return kInvalidAudioId;
    const int id = nextId_;
    // Starts again at 0 after the largest int, as going past it would be undefined behaviour.
    nextId_ = nextId_ == std::numeric_limits<int>::max() ? 0 : nextId_ + 1;
    return id;
}

}  // namespace engine
