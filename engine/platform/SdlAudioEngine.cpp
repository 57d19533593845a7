/*
 * Plays decoded chunks on mixer channels and maps the ids it hands out to those channels. A play
 * opens the output if needed, finds or loads the file's chunks, tries to join a recent play of the
 * same file, and otherwise takes a free channel and one variant. The two id maps mirror each other
 * and are tidied lazily, when an id is looked up or its channel is reused. The mixed sound runs
 * through the limiter in a post-mix hook, so the limiter must outlive the hook.
 */
#include "engine/platform/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

int mixerVolume(float volume) {
    // Rounds to the nearest mixer step: with a maximum of 128, 0.3 gives 38.4 and so 38.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

void limitMix(void* data, Uint8* stream, int bytes) {
    auto* limiter = static_cast<PeakLimiter*>(data);
    // The hook gets bytes while the limiter counts frames: 2048 bytes of mono float are 512
    // frames.
    limiter->process(reinterpret_cast<float*>(stream),
                     bytes / static_cast<int>(sizeof(float)) / limiter->channels());
}

}  // namespace

SdlAudioEngine::~SdlAudioEngine() {
    end();
}

bool SdlAudioEngine::init() {
    if (initialised_)
        return true;
    // A failed opening is remembered, so later plays do not try the device again; end() does not
    // clear this.
    if (initFailed_)
        return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        initFailed_ = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // The format and the channel count are the mixer's own; SDL converts for the device.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initFailed_ = true;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    int frequency = kSampleRate;
    Uint16 format = 0;
    int channels = 1;
    // The device may have changed the rate, and the limiter turns its times into sample counts, so
    // it is built from the rate actually opened.
    Mix_QuerySpec(&frequency, &format, &channels);
    limiter_ = std::make_unique<PeakLimiter>(frequency, channels);
    Mix_SetPostMix(limitMix, limiter_.get());
    initialised_ = true;
    return true;
}

SdlAudioEngine::Sound* SdlAudioEngine::soundFor(const std::string& file) {
    const std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty())
        return nullptr;
    auto cached = sounds_.find(path);
    // The pointer stays good while other sounds are added, since a std::map does not move its
    // elements.
    if (cached != sounds_.end())
        return &cached->second;
    Sound sound;
    // A variant that does not decode is left out; the sound fails only when none decodes, and is
    // then looked up afresh next time.
    for (const std::string& variant : soundVariantPaths(file)) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(variant.c_str()))
            sound.variants.push_back(chunk);
    }
    if (sound.variants.empty())
        return nullptr;
    return &sounds_.emplace(path, std::move(sound)).first->second;
}

void SdlAudioEngine::preload(const std::string& file, std::function<void(bool loaded)> callback) {
    bool loaded = init() && soundFor(file) != nullptr;
    if (callback)
        MainThreadQueue::instance().post([callback, loaded] { callback(loaded); });
}

int SdlAudioEngine::play2d(const std::string& file, bool loop, float volume) {
    if (!init())
        return kInvalidAudioId;
    Sound* sound = soundFor(file);
    if (!sound)
        return kInvalidAudioId;
    const int64_t now = Clock::instance().steadyMilliseconds();
    if (!loop) {
        const int joined = merger_.joining(file, now);
        // A play that was stopped or has already finished cannot be joined, even inside the
        // window.
        const int joinedChannel = joined >= 0 ? channelOf(joined) : -1;
        if (joinedChannel >= 0) {
            // The louder of the two plays is the one heard.
            if (mixerVolume(volume) > Mix_Volume(joinedChannel, -1))
                Mix_Volume(joinedChannel, mixerVolume(volume));
            // Both callers now hold the same id, so a stop or volume change by one acts on both.
            return joined;
        }
    }
    // The volume is set before the channel starts, so not one buffer plays at another level.
    int channel = Mix_GroupAvailable(-1);
    // With every channel busy the new play is dropped; no running sound is cut off for it.
    if (channel < 0)
        return kInvalidAudioId;
    Mix_Volume(channel, mixerVolume(volume));
    Mix_Chunk* chunk = sound->variants[sound->picker.pick(sound->variants.size())];
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        return kInvalidAudioId;
    int id = nextId_++;
    // The channel's last sound may have finished without being looked up; its id is dropped here
    // so that it cannot steer the new sound.
    auto previous = idOnChannel_.find(channel);
    if (previous != idOnChannel_.end())
        channelOfId_.erase(previous->second);
    idOnChannel_[channel] = id;
    channelOfId_[id] = channel;
    if (!loop)
        merger_.started(file, id, now);
    return id;
}

int SdlAudioEngine::channelOf(int audioId) {
    auto found = channelOfId_.find(audioId);
    if (found == channelOfId_.end())
        return -1;
    int channel = found->second;
    // A finished sound is noticed only here; a paused channel still counts as playing, so its id
    // survives pauseAll().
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
    // Channels stop before their chunks are freed, and the hook is removed before the limiter it
    // points to goes.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [path, sound] : sounds_) {
        for (Mix_Chunk* chunk : sound.variants)
            Mix_FreeChunk(chunk);
    }
    sounds_.clear();
    channelOfId_.clear();
    idOnChannel_.clear();
    merger_.clear();
    Mix_CloseAudio();
    limiter_.reset();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialised_ = false;
}

}  // namespace engine
