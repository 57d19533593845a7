#pragma once

#include <string>
#include <vector>

#include "engine/platform/RecordingAudioEngine.h"

namespace meter {

using AudioCall = engine::RecordingAudioEngine::Call;

// One accepted word: the effects played from just before its first tile landing to its last, and the
// music playing under them.
struct WordPlays {
    std::vector<AudioCall> effects;
    int landings = 0;  // plays of the landing thud
    std::string music;
    float musicVolume = 0;
};

std::vector<WordPlays> acceptedWords(const std::vector<AudioCall>& calls);

// What left the mixer: the music alone, then the word over it.
struct MixFigures {
    int rate = 0;
    double peak = 0;          // dBFS
    double truePeak = 0;      // dBTP
    double clippedMs = 0;     // time at full scale
    double loudestWord = 0;   // LUFS, loudest 100 ms with the word
    double loudestMusic = 0;  // LUFS, loudest 100 ms of the music alone
    std::string error;
};

// Plays the word in real time through the engine's SDL back end on SDL's disk driver (which writes the
// mixer's output to a file) and measures that output.
MixFigures mixThroughEngine(const WordPlays& word, const std::string& soundDir,
                            const std::string& scratchFile);

}  // namespace meter
