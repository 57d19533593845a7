#pragma once

#include <map>

#include "game/app/SoundType.h"

// Plays effects once and one looped music track with short fades, and owns the two stored switches.
class SoundManager {
  public:
    static SoundManager* getInstance();
    // Drops the manager and its fades; the next use builds it again from the stored switches.
    static void resetInstance();

    void playSound(SoundType type);
    // Fades the playing track out and the new one in; with music off the type is only remembered.
    void playMusic(SoundType type);
    // Fades the playing track out; unless keepCurrent, no music is current any more.
    void stopMusic(bool keepCurrent = false);

    void setSoundOn(bool on);
    void setMusicOn(bool on);
    bool getSoundOn() const { return soundOn_; }
    bool getMusicOn() const { return musicOn_; }
    SoundType getCurrentMusic() const { return currentMusic_; }

    // Moves the track's volume from one value to another in five steps of 0.1 s; a fade to 0 stops the
    // track at its end. A new fade of the same track replaces the running one.
    void changeVolume(int audioId, float from, float to);

  private:
    SoundManager();
    ~SoundManager();
    void fadeOutMusic();

    bool soundOn_ = true;
    bool musicOn_ = true;
    int musicAudioId_ = -1;
    SoundType currentMusic_ = SoundType::none;
    std::map<int, int> fadeSteps_;
};
