/*
 * Plays effects directly and passes music from one track to the next through volume fades run by
 * the scheduler. musicAudioId_ is the track now serving as music, or -1, while currentMusic_ keeps
 * the chosen type even with music switched off, so that setMusicOn can start it again. A replaced
 * track leaves musicAudioId_ at once and lives on only in its fade, whose progress fadeSteps_
 * holds under the track's audio id.
 */
#include "game/app/SoundManager.h"

#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/AudioEngine.h"
#include "game/app/UserDefaultsManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

constexpr float FADE_STEP_INTERVAL = 0.1f;
constexpr int FADE_STEPS = 5;
const std::string FADE_KEY = "changeMusicKey";

SoundManager* instance = nullptr;

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}
engine::Scheduler& scheduler() {
    return *engine::Director::getInstance()->getScheduler();
}

}  // namespace

SoundManager* SoundManager::getInstance() {
    if (!instance)
        instance = new SoundManager();
    return instance;
}

void SoundManager::resetInstance() {
    delete instance;
    instance = nullptr;
}

SoundManager::SoundManager() {
    if (audio().init()) {
        for (SoundType type : soundTypePreloadList())
            audio().preload(soundTypeFilename(type));
    }
    auto* defaults = UserDefaultsManager::getInstance();
    soundOn_ = defaults->getIntValue(UserDefaultsItem::soundOn, 1) == 1;
    musicOn_ = defaults->getIntValue(UserDefaultsItem::musicOn, 1) == 1;
}

// Nothing this manager started may outlive it unseen: its fades end and its tracks stop.
SoundManager::~SoundManager() {
    // The scheduled fades capture this, so they have to be gone before the object is.
    scheduler().unscheduleAllForTarget(this);
    // Tracks still fading out are no longer in musicAudioId_ and can only be found here.
    for (const auto& [audioId, steps] : fadeSteps_)
        audio().stop(audioId);
    if (musicAudioId_ != -1)
        audio().stop(musicAudioId_);
}

void SoundManager::playSound(SoundType type) {
    if (type == SoundType::none || !soundOn_)
        return;
    const std::string file = soundTypeFilename(type);
    if (file.empty())
        return;
    audio().play2d(file, false, soundTypeVolume(type));
}

void SoundManager::playMusic(SoundType type) {
    // Must come before currentMusic_ changes, because the old track's fade takes its starting
    // volume from that type.
    fadeOutMusic();
    currentMusic_ = type;
    if (type == SoundType::none || !musicOn_)
        return;
    const std::string file = soundTypeFilename(type);
    if (file.empty())
        return;
    // Started silent, so the track is not heard at full volume before its fade-in begins.
    const int audioId = audio().play2d(file, true, 0.0f);
    if (audioId == engine::AudioEngine::kInvalidAudioId)
        return;
    musicAudioId_ = audioId;
    changeVolume(audioId, 0, soundTypeVolume(type));
}

void SoundManager::stopMusic(bool keepCurrent) {
    if (musicAudioId_ == -1)
        return;
    fadeOutMusic();
    if (!keepCurrent)
        currentMusic_ = SoundType::none;
}

void SoundManager::fadeOutMusic() {
    if (musicAudioId_ == -1)
        return;
    changeVolume(musicAudioId_, soundTypeVolume(currentMusic_), 0);
    // Frees the field for the next track while the scheduled fade keeps its own copy of the id.
    musicAudioId_ = -1;
}

void SoundManager::setSoundOn(bool on) {
    soundOn_ = on;
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::soundOn, on ? 1 : 0);
    AnalyticsManager::logEvent(AnalyticsKey::sound, on ? "on" : "off", "", 0);
}

void SoundManager::setMusicOn(bool on) {
    musicOn_ = on;
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::musicOn, on ? 1 : 0);
    AnalyticsManager::logEvent(AnalyticsKey::music, on ? "on" : "off", "", 0);
    if (on) {
        playMusic(currentMusic_);
    } else {
        fadeOutMusic();
    }
}

// A fade from 0 to 0.5 moves by 0.1 a step and passes 0.1, 0.2, 0.3 and 0.4 before ending at 0.5.
// The key contains the audio id, so the old track's fade-out and the new one's fade-in run side by
// side.
void SoundManager::changeVolume(int audioId, float from, float to) {
    audio().setVolume(audioId, from);
    fadeSteps_[audioId] = 0;
    const std::string key = FADE_KEY + std::to_string(audioId);
    scheduler().schedule(
        [this, audioId, from, to](float) {
            int& steps = fadeSteps_[audioId];
            ++steps;
            audio().setVolume(audioId, from + (to - from) / FADE_STEPS * static_cast<float>(steps));
            if (steps >= FADE_STEPS && to == 0) {
                audio().stop(audioId);
                // This destroys the counter that steps refers to, so nothing after it may read
                // steps.
                fadeSteps_.erase(audioId);
            }
        },
        static_cast<const void*>(this), FADE_STEP_INTERVAL, FADE_STEPS - 1, 0, false, key);
}
