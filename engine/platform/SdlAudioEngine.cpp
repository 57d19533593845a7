#include "engine/platform/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudioEngine::~SdlAudioEngine() {
    end();
}

bool SdlAudioEngine::init() {
    if (initialised_)
        return true;
    if (initFailed_)
        return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        initFailed_ = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initFailed_ = true;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    initialised_ = true;
    return true;
}

Mix_Chunk* SdlAudioEngine::chunkFor(const std::string& file) {
    std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty())
        return nullptr;
    auto cached = chunks_.find(path);
    if (cached != chunks_.end())
        return cached->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk)
        chunks_[path] = chunk;
    return chunk;
}

void SdlAudioEngine::preload(const std::string& file, std::function<void(bool loaded)> callback) {
    bool loaded = init() && chunkFor(file) != nullptr;
    if (callback)
        MainThreadQueue::instance().post([callback, loaded] { callback(loaded); });
}

int SdlAudioEngine::play2d(const std::string& file, bool loop, float volume) {
    if (!init())
        return kInvalidAudioId;
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk)
        return kInvalidAudioId;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0)
        return kInvalidAudioId;
    Mix_Volume(channel, mixerVolume(volume));
    int id = nextId_++;
    auto previous = idOnChannel_.find(channel);
    if (previous != idOnChannel_.end())
        channelOfId_.erase(previous->second);
    idOnChannel_[channel] = id;
    channelOfId_[id] = channel;
    return id;
}

int SdlAudioEngine::channelOf(int audioId) {
    auto found = channelOfId_.find(audioId);
    if (found == channelOfId_.end())
        return -1;
    int channel = found->second;
    if (!Mix_Playing(channel)) {
        channelOfId_.erase(found);
        idOnChannel_.erase(channel);
        return -1;
    }
    return channel;
}

void SdlAudioEngine::setVolume(int audioId, float volume) {
    int channel = channelOf(audioId);
    if (channel >= 0)
        Mix_Volume(channel, mixerVolume(volume));
}

void SdlAudioEngine::stop(int audioId) {
    int channel = channelOf(audioId);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    channelOfId_.erase(audioId);
    idOnChannel_.erase(channel);
}

void SdlAudioEngine::pauseAll() {
    if (initialised_)
        Mix_Pause(-1);
}

void SdlAudioEngine::resumeAll() {
    if (initialised_)
        Mix_Resume(-1);
}

void SdlAudioEngine::end() {
    if (!initialised_)
        return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    chunks_.clear();
    channelOfId_.clear();
    idOnChannel_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialised_ = false;
}

}  // namespace engine
