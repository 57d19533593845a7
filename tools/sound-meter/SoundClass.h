#pragma once

#include <string>

namespace meter {

// The groups the sounds are mastered in: the sounds of one group play at one loudness in the game.
enum class SoundClass { tapsAndPanels, hits, rewards, bigEvents, music };

// The group of a sound file ("button_touch"); taps and panels for a name it does not know.
SoundClass soundClassOf(const std::string& file);
const char* soundClassName(SoundClass soundClass);

}  // namespace meter
