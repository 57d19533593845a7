/*
 * Turns recipe text into a Recipe, one line at a time, stopping at the first error. parseRecipe
 * strips the comment and hands the line to parseLine, which picks a helper by the first word;
 * helpers return an error text, empty when the line was good. Lines act in order: an instrument
 * has to be defined before a seq or note names it, and bars and seq use the tempo read so far.
 * Cursors that outlive a single line let several seq lines for an instrument follow one another.
 */
#include "Recipe.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace synth {
namespace {

// The whole text has to be a finite number, so "12x", "inf" and an empty string are refused. The
// value may be overwritten even when the result is false.
bool toNumber(const std::string& text, double& value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// A pitch is a note name or a frequency in Hz.
bool toPitch(const std::string& text, double& hz) {
    // Note names are tried first, so "a4" gives 440 directly, while "440" is no note name and
    // falls through to the number.
    hz = noteFrequency(text);
    if (hz > 0)
        return true;
    return toNumber(text, hz) && hz > 0;
}

bool toWave(const std::string& text, Wave& wave) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::sine},
                                                      {"triangle", Wave::triangle},
                                                      {"square", Wave::square},
                                                      {"saw", Wave::saw},
                                                      {"noise", Wave::noise}};
    auto found = waves.find(text);
    if (found == waves.end())
        return false;
    wave = found->second;
    return true;
}

std::string setInstrumentField(Instrument& instrument, const std::string& key, const std::string& value) {
    if (key == "wave")
        return toWave(value, instrument.wave) ? "" : "unknown wave " + value;
    // The map points into the instrument passed in, so it has to be built afresh for each call.
    const std::map<std::string, double*> fields = {
        {"gain", &instrument.gain},           {"attack", &instrument.attack},
        {"decay", &instrument.decay},         {"sustain", &instrument.sustain},
        {"release", &instrument.release},     {"lowpass", &instrument.lowpass},
        {"highpass", &instrument.highpass},   {"sweep", &instrument.sweep},
        {"sweeptime", &instrument.sweepTime}, {"vibrato", &instrument.vibrato},
        {"depth", &instrument.vibratoDepth},  {"detune", &instrument.detune},
        {"bandpass", &instrument.bandpass},   {"q", &instrument.q},
        {"drive", &instrument.drive},
    };
    auto field = fields.find(key);
    if (field == fields.end())
        return "unknown instrument setting " + key;
    double number = 0;
    // Zero is refused for q because the band-pass filter divides by it; the other settings accept
    // zero.
    if (!toNumber(value, number) || number < 0 || (key == "q" && number == 0))
        return "bad value for " + key + ": " + value;
    *field->second = number;
    return "";
}

// "seq NAME STEP tokens...": STEP beats per token; a token is a pitch, chord (a+b), "." (rest), "-" (hold),
// or "x" (a hit at the instrument's own pitch, for drums); a pitch may end in "!" for an accent.
std::string appendSequence(Recipe& recipe, std::map<std::string, double>& cursors,
                           std::istringstream& words) {
    std::string name;
    std::string stepText;
    words >> name >> stepText;
    if (!recipe.instruments.count(name))
        return "unknown instrument " + name;
    double step = 0;
    if (!toNumber(stepText, step) || step <= 0)
        return "bad step " + stepText;
    const double beat = 60.0 / recipe.bpm;
    // A reference to this instrument's own position in beats: the next seq line for the same
    // instrument carries on where this one ends, while other instruments keep their own place. The
    // first use starts at 0.
    double& cursor = cursors[name];
    // Indices rather than pointers, because adding notes can move the vector's storage.
    std::vector<size_t> sounding;
    std::string token;
    while (words >> token) {
        // At 120 bpm a beat is 0.5 s, so with a step of 0.5 each token lasts 0.25 s and the third
        // one starts at 0.5 s.
        const double start = cursor * beat;
        const double length = step * beat;
        // Advanced before the token is looked at, so rests and holds take up time as well.
        cursor += step;
        if (token == ".") {
            sounding.clear();
            continue;
        }
        if (token == "-") {
            // Lengthens every note of the last chord. After a rest, or at the start of a line, the
            // list is empty and the hold acts as silence.
            for (size_t index : sounding)
                recipe.notes[index].duration += length;
            continue;
        }
        double velocity = 1.0;
        // The mark is taken off before the chord is split, so "a3+c4!" accents both notes. A mark
        // inside the chord, as in "a3!+c4", stays with its part and makes it a bad note.
        if (token.back() == '!') {
            velocity = 1.4;
            token.pop_back();
        }
        sounding.clear();
        std::istringstream chord(token);
        std::string part;
        while (std::getline(chord, part, '+')) {
            double hz = 0;
            if (part == "x") {
                // Every hit gets the same 110 Hz, so drums differ through their instrument's wave,
                // sweep and filters.
                hz = 110;
            } else if (!toPitch(part, hz)) {
                return "bad note " + part;
            }
            sounding.push_back(recipe.notes.size());
            recipe.notes.push_back({name, start, length, hz, 0, velocity});
        }
    }
    return "";
}

// "note NAME START DURATION PITCH [PITCH_AT_END] [velocity V]", times in seconds.
std::string appendNote(Recipe& recipe, std::istringstream& words) {
    Note note;
    std::string start;
    std::string duration;
    std::string pitch;
    // A missing word leaves its string empty, and the checks below refuse empty text, so no
    // separate count of words is needed.
    words >> note.instrument >> start >> duration >> pitch;
    if (!recipe.instruments.count(note.instrument))
        return "unknown instrument " + note.instrument;
    if (!toNumber(start, note.start) || note.start < 0)
        return "bad start " + start;
    // Zero is refused because the renderer divides by the duration to place a glide.
    if (!toNumber(duration, note.duration) || note.duration <= 0)
        return "bad duration " + duration;
    if (!toPitch(pitch, note.pitch))
        return "bad pitch " + pitch;
    std::string extra;
    // The end pitch and the velocity may come in either order. "note lead 0 0.5 a4 a3 velocity
    // 0.8" glides from 440 to 220 Hz in half a second; if several end pitches are given, the last
    // one counts.
    while (words >> extra) {
        if (extra == "velocity") {
            std::string value;
            words >> value;
            if (!toNumber(value, note.velocity) || note.velocity < 0)
                return "bad velocity " + value;
        } else if (!toPitch(extra, note.glideTo)) {
            return "bad pitch " + extra;
        }
    }
    recipe.notes.push_back(note);
    return "";
}

// "loudness LUFS" and "variant CENTS DECIBELS": the two take signed numbers.
std::string parseMastering(Recipe& recipe, const std::string& keyword, std::istringstream& words) {
    std::string first;
    std::string second;
    words >> first >> second;
    double a = 0;
    if (!toNumber(first, a))
        return "bad value for " + keyword + ": " + first;
    if (keyword == "loudness") {
        if (a >= 0)
            return "loudness must be below 0 LUFS";
        recipe.loudness = a;
        return "";
    }
    double b = 0;
    if (!toNumber(second, b))
        return "bad level for variant: " + second;
    // The order of the lines numbers the variants: the first one here is variant 1 for the
    // renderer, as 0 is the recipe itself.
    recipe.variants.push_back({a, b});
    return "";
}

// "#" opens a comment at the start of a line or after a blank, so that sharps such as "f#3" stay notes.
std::string withoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    }
    return line;
}

std::string parseLine(Recipe& recipe, std::map<std::string, double>& cursors, const std::string& line) {
    std::istringstream words(line);
    std::string keyword;
    // A blank line, or one that held only a comment, has no keyword and is accepted.
    if (!(words >> keyword))
        return "";
    if (keyword == "loop") {
        recipe.loop = true;
        return "";
    }
    if (keyword == "instrument") {
        std::string name;
        words >> name;
        if (name.empty())
            return "instrument without a name";
        Instrument instrument;
        std::string key;
        std::string value;
        while (words >> key) {
            if (!(words >> value))
                return "no value for " + key;
            if (auto error = setInstrumentField(instrument, key, value); !error.empty())
                return error;
        }
        // A repeated name replaces the whole instrument, starting again from the defaults. Notes
        // store only the name, so those already added take the new sound too.
        recipe.instruments[name] = instrument;
        return "";
    }
    if (keyword == "seq")
        return appendSequence(recipe, cursors, words);
    if (keyword == "note")
        return appendNote(recipe, words);
    if (keyword == "loudness" || keyword == "variant")
        return parseMastering(recipe, keyword, words);

    // The remaining keywords share one non-negative number, checked before the keyword itself. An
    // unknown keyword is therefore reported as such only when a valid number follows it.
    std::string value;
    words >> value;
    double number = 0;
    if (!toNumber(value, number) || number < 0)
        return "bad value for " + keyword + ": " + value;
    if (keyword == "length") {
        recipe.length = number;
    } else if (keyword == "bars") {
        // A bar is four beats: 8 bars at 120 bpm make 16 seconds. A later bpm line does not change
        // a length already worked out.
        recipe.length = number * 4 * 60.0 / recipe.bpm;
    } else if (keyword == "bpm") {
        if (number <= 0)
            return "bpm must be positive";
        recipe.bpm = number;
    } else if (keyword == "peak") {
        recipe.peak = number;
    } else if (keyword == "drive") {
        recipe.drive = number;
    } else if (keyword == "echo") {
        recipe.echoDelay = number;
        std::string feedback;
        words >> feedback;
        // Feedback has to stay below 1 so that each repeat is quieter than the last.
        if (!toNumber(feedback, recipe.echoFeedback) || recipe.echoFeedback >= 1)
            return "bad echo feedback";
    } else {
        return "unknown keyword " + keyword;
    }
    return "";
}

}  // namespace

double noteFrequency(const std::string& name) {
    // Semitones from the a of the same octave; octaves change at c, which is why c to g are
    // negative.
    static const std::map<char, int> semitones = {{'c', -9}, {'d', -7}, {'e', -5}, {'f', -4},
                                                  {'g', -2}, {'a', 0},  {'b', 2}};
    if (name.size() < 2 || name.size() > 3)
        return 0;
    auto base = semitones.find(name[0]);
    if (base == semitones.end())
        return 0;
    int offset = base->second;
    size_t i = 1;
    // Three characters need a sharp or flat in the middle. In "bb2" the first b is the note and
    // the second the flat.
    if (name.size() == 3) {
        if (name[1] == '#') {
            ++offset;
        } else if (name[1] == 'b') {
            --offset;
        } else {
            return 0;
        }
        i = 2;
    }
    if (name[i] < '0' || name[i] > '8')
        return 0;
    const int octave = name[i] - '0';
    // "f#3" has offset -4 + 1 and lies one octave down, so -15 semitones in all: 440 * 2^(-15/12),
    // about 185 Hz.
    return 440.0 * std::pow(2.0, (offset + 12 * (octave - 4)) / 12.0);
}

ParseResult parseRecipe(const std::string& text) {
    ParseResult result;
    std::map<std::string, double> cursors;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line = withoutComment(line);
        if (auto error = parseLine(result.recipe, cursors, line); !error.empty()) {
            // The recipe read so far is returned along with the error, so callers have to check
            // the error before using it.
            result.error = "line " + std::to_string(number) + ": " + error;
            return result;
        }
    }
    // The length defaults to one second, so this catches a recipe that sets it to zero.
    if (result.recipe.length <= 0)
        result.error = "the recipe has no length";
    if (result.error.empty() && result.recipe.notes.empty())
        result.error = "the recipe has no notes";
    return result;
}

}  // namespace synth
