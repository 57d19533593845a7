/*
 * Turns the numbered sound types into rows of measured figures. The types are first folded into
 * one row per file and volume; each row's OGG file is then decoded and measured, followed by its
 * numbered variants. Levels are measured on the decoded samples and the game's volume is added
 * afterwards as a gain in decibels, so no sample is rescaled.
 */
#include "GameSounds.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "Loudness.h"
#include "Measures.h"
#include "OggReader.h"
#include "game/app/SoundType.h"

namespace meter {
namespace {

// The loop below walks the type numbers 1 to 44, so a type numbered above that is not measured
// until this count is raised.
constexpr int kSoundTypeCount = 44;

// Takes the prepared row by value and returns it filled in. On a decoding failure or an empty
// sound the row comes back with its error set and its figures still zero, so callers must look at
// error first.
SoundFigures measure(const std::string& path, SoundFigures figures) {
    const auto sound = readOggVorbis(path);
    if (!sound || sound->samples.empty()) {
        figures.error = "cannot decode " + path;
        return figures;
    }
    const auto& x = sound->samples;
    const int rate = sound->rate;
    // A volume of 0.5 gives about -6.0 dB, added to each level below. The energy shares need no
    // gain, because scaling a signal leaves its ratios alone.
    const double gain = decibels(figures.volume);
    const bool music = figures.soundClass == SoundClass::music;
    figures.seconds = static_cast<double>(x.size()) / rate;
    figures.loudest100 = synth::loudestLoudness(x, rate, 0.1) + gain;
    figures.loudest400 = synth::loudestLoudness(x, rate, 0.4) + gain;
    figures.integrated = synth::integratedLoudness(x, rate) + gain;
    figures.truePeak = decibels(truePeak(x)) + gain;
    const auto phone = highPassed(x, rate, 400);
    figures.phone =
        (music ? synth::integratedLoudness(phone, rate) : synth::loudestLoudness(phone, rate, 0.1)) + gain;
    figures.below150 = energyShare(x, rate, 0, 150);
    figures.body = energyShare(x, rate, 150, 400);
    return figures;
}

}  // namespace

std::vector<SoundFigures> measureGameSounds(const std::string& soundDir) {
    // Kinds that share a file and a volume share a row.
    std::vector<SoundFigures> rows;
    std::map<std::pair<std::string, float>, size_t> rowOf;
    for (int value = 1; value <= kSoundTypeCount; ++value) {
        const auto type = static_cast<SoundType>(value);
        const std::string file = std::filesystem::path(soundTypeFilename(type)).stem().string();
        const float volume = soundTypeVolume(type);
        // rows.size() is the index the new row will get from the push_back below, so the map and
        // the vector stay in step. The volume is compared exactly: one file at two volumes makes
        // two rows.
        auto [found, added] = rowOf.try_emplace({file, volume}, rows.size());
        if (!added) {
            rows[found->second].kinds += " " + std::to_string(value);
            continue;
        }
        SoundFigures row;
        row.file = file;
        row.kinds = std::to_string(value);
        row.volume = volume;
        row.soundClass = soundClassOf(file);
        rows.push_back(row);
    }
    std::vector<SoundFigures> measured;
    for (const auto& row : rows) {
        measured.push_back(measure(soundDir + "/" + row.file + ".ogg", row));
        // Variants count up from 2 and end at the first missing number: with .2 and .4 present but
        // no .3, .4 is not measured. A variant keeps the kinds, volume and group of its base row.
        for (int variant = 2;; ++variant) {
            const std::string name = row.file + "." + std::to_string(variant);
            const std::string path = soundDir + "/" + name + ".ogg";
            if (!std::filesystem::exists(path))
                break;
            SoundFigures copy = row;
            copy.file = name;
            measured.push_back(measure(path, copy));
        }
    }
    return measured;
}

}  // namespace meter
