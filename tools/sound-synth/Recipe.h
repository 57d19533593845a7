#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace synth {

enum class Wave { sine, triangle, square, saw, noise };

struct Instrument {
    Wave wave = Wave::sine;
    double gain = 0.5;
    double attack = 0.005;  // seconds to full level
    double decay = 0.0;     // time constant of the fall towards sustain; 0 holds full level
    double sustain = 1.0;   // level the decay falls towards
    double release = 0.05;  // seconds of fade after the note ends
    double lowpass = 0.0;   // one-pole cut-off in Hz; 0 is off
    double highpass = 0.0;
    double sweep = 1.0;  // the pitch starts this many times higher and falls to the note's pitch
    double sweepTime = 0.02;
    double vibrato = 0.0;       // Hz
    double vibratoDepth = 0.0;  // semitones
    double detune = 0.0;        // cents of a second, detuned oscillator; 0 is none
    double bandpass = 0.0;      // centre in Hz of a resonant band-pass; 0 is off
    double q = 0.7;             // its sharpness
    double drive = 0.0;         // soft saturation: 0 is clean, 1 rounds the peaks, 4 and more growls
};

struct Note {
    std::string instrument;
    double start = 0;     // seconds
    double duration = 0;  // seconds, release not included
    double pitch = 440;   // Hz at the start
    double glideTo = 0;   // Hz at the end; 0 keeps the pitch
    double velocity = 1;
};

// A further render of the recipe, a little off in pitch and level.
struct Variant {
    double cents = 0;
    double decibels = 0;
};

struct Recipe {
    double length = 1.0;  // seconds
    bool loop = false;    // the end joins the start: tails wrap around
    double bpm = 120;
    double peak =
        0.8;  // the render's peak, or its ceiling with a loudness (lossy coding overshoots a little)
    std::optional<double> loudness;  // LUFS of the loudest 100 ms, or of the whole of a loop
    double drive = 0;                // saturation of the whole mix, as an instrument's
    double echoDelay = 0;            // seconds; 0 is off
    double echoFeedback = 0;
    std::map<std::string, Instrument> instruments;
    std::vector<Note> notes;
    std::vector<Variant> variants;
};

struct ParseResult {
    Recipe recipe;
    std::string error;  // "line N: ..." when the text is not a valid recipe
};

ParseResult parseRecipe(const std::string& text);

// Hz of a note name such as "a4", "f#3" or "bb2"; 0 when it is not one.
double noteFrequency(const std::string& name);

}  // namespace synth
