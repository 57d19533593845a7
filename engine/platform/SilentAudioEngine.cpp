#include "engine/platform/SilentAudioEngine.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"

namespace engine {

void SilentAudioEngine::preload(const std::string& file, std::function<void(bool loaded)> callback) {
    const bool loaded = FileUtils::instance().isFileExist(file);
    if (callback)
        MainThreadQueue::instance().post([callback, loaded] { callback(loaded); });
}

int SilentAudioEngine::play2d(const std::string& file, bool loop, float volume) {
    return FileUtils::instance().isFileExist(file) ? nextId_++ : kInvalidAudioId;
}

}  // namespace engine
