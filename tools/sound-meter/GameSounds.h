#pragma once

#include <string>
#include <vector>

#include "SoundClass.h"

namespace meter {

// One sound file as the game plays it: loudness (LUFS) and true peak (dBTP) at the volume the game gives
// it, and where its energy lies.
struct SoundFigures {
    std::string file;   // base name; a variant as "game_letter_touch.2"
    std::string kinds;  // the numbers of the sound types that play it
    float volume = 1;
    SoundClass soundClass = SoundClass::tapsAndPanels;
    double seconds = 0;
    double loudest100 = 0;  // the loudest 100 ms
    double loudest400 = 0;
    double integrated = 0;  // gated, over the whole file (the measure for music)
    double truePeak = 0;
    double phone = 0;     // the loudest 100 ms (integrated for music) through a 400 Hz high-pass
    double below150 = 0;  // share of the energy under 150 Hz
    double body = 0;      // share from 150 to 400 Hz
    std::string error;    // the file is missing or does not decode
};

// Every file of the game's sound types in the folder, with its variants, in the order of the types.
std::vector<SoundFigures> measureGameSounds(const std::string& soundDir);

}  // namespace meter
