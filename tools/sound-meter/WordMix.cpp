/*
 * Finds the accepted words in a recorded list of audio calls and replays one through the real
 * mixer to measure the result. acceptedWords groups the landing sounds by their gaps and collects
 * the effects and music around them. mixThroughEngine then replays those calls with their recorded
 * spacing, has SDL write the mix to a scratch file, and reads that file back. Both steps rely on
 * the calls being in time order.
 */
#include "WordMix.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <thread>

#include "Loudness.h"
#include "Measures.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SdlAudioEngine.h"

namespace meter {
namespace {

using Kind = AudioCall::Kind;

// A word is recognised by this file name alone, so it must match the name in the recorded calls,
// extension included.
const std::string kLanding = "game_nodes_impact.ogg";
constexpr int64_t kWordGapMs = 400;  // landings further apart belong to different words
// Shorter than kWordGapMs, so the window of one word cannot reach back into the previous one:
// landings are over 400 ms apart there, and 300 ms of lead still leaves a gap.
constexpr int64_t kBeforeFirstLandingMs = 300;
// The word starts this long after the music. The disk driver keeps only roughly to real time, so the
// music alone is measured over the first half of it.
constexpr double kMusicAloneSeconds = 2.0;
constexpr double kAfterWordSeconds = 1.2;

// The looped track playing at the moment, and its volume then.
void musicAt(const std::vector<AudioCall>& calls, int64_t moment, WordPlays& word) {
    // Replays the calls up to the moment, keeping the looped tracks still running by their audio
    // id. A later volume change replaces the volume the track started with.
    std::map<int, std::pair<std::string, float>> tracks;
    for (const AudioCall& call : calls) {
        if (call.steadyMilliseconds > moment)
            break;
        if (call.kind == Kind::Play && call.loop && call.audioId >= 0)
            tracks[call.audioId] = {call.file, call.volume};
        else if (call.kind == Kind::SetVolume && tracks.count(call.audioId))
            tracks[call.audioId].second = call.volume;
        else if (call.kind == Kind::Stop)
            tracks.erase(call.audioId);
    }
    for (const auto& [id, track] : tracks) {
        // With several tracks running the loudest wins. The word's volume starts at 0, so a track
        // faded to 0 is not reported as music.
        if (track.second > word.musicVolume) {
            word.music = track.first;
            word.musicVolume = track.second;
        }
    }
}

std::vector<float> readFirstChannel(const std::string& path, Uint16 format, int channels) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples;
    // Anything but float is read as 16-bit samples, so the caller has to rule out other formats
    // first.
    const size_t sampleBytes = format == AUDIO_F32SYS ? 4 : 2;
    const size_t frameBytes = sampleBytes * static_cast<size_t>(channels);
    // Steps by whole frames and takes the first sample of each; an incomplete frame at the end is
    // dropped. A file that cannot be opened gives no bytes and so an empty result.
    for (size_t offset = 0; offset + frameBytes <= bytes.size(); offset += frameBytes) {
        if (format == AUDIO_F32SYS) {
            float value;
            // Copied byte by byte because the char buffer promises no alignment for a float.
            std::memcpy(&value, bytes.data() + offset, 4);
            samples.push_back(value);
        } else {
            int16_t value;
            std::memcpy(&value, bytes.data() + offset, 2);
            // Maps -32768 to -1.0 and 32767 to just under 1.0.
            samples.push_back(static_cast<float>(value) / 32768.0f);
        }
    }
    return samples;
}

}  // namespace

std::vector<WordPlays> acceptedWords(const std::vector<AudioCall>& calls) {
    std::vector<std::pair<int64_t, int64_t>> spans;
    std::vector<int> landings;
    for (const AudioCall& call : calls) {
        if (call.kind != Kind::Play || call.file != kLanding)
            continue;
        // The gap is measured from the latest landing, not the first, so a long word stays whole.
        // Landings at 0, 300, 650 and 1200 ms give two words: the gaps 300 and 350 join, 550
        // splits.
        if (spans.empty() || call.steadyMilliseconds - spans.back().second > kWordGapMs) {
            spans.push_back({call.steadyMilliseconds, call.steadyMilliseconds});
            landings.push_back(0);
        }
        spans.back().second = call.steadyMilliseconds;
        ++landings.back();
    }
    std::vector<WordPlays> words;
    // spans and landings grow together above, so index i means the same word in both.
    for (size_t i = 0; i < spans.size(); ++i) {
        WordPlays word;
        word.landings = landings[i];
        const int64_t from = spans[i].first - kBeforeFirstLandingMs;
        for (const AudioCall& call : calls) {
            if (call.kind == Kind::Play && !call.loop && call.steadyMilliseconds >= from &&
                call.steadyMilliseconds <= spans[i].second)
                word.effects.push_back(call);
        }
        // Asks for the music at the start of the word's window, before its effects begin.
        musicAt(calls, from, word);
        words.push_back(word);
    }
    return words;
}

MixFigures mixThroughEngine(const WordPlays& word, const std::string& soundDir,
                            const std::string& scratchFile) {
    MixFigures figures;
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", scratchFile.c_str(), 1);
    // The recorded calls hold bare file names, which are looked up in this folder. The two
    // environment variables above must be set before the engine opens the audio device, because
    // SDL chooses its driver then.
    engine::FileUtils::instance().setSearchPaths({soundDir});
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    {
        // The inner scope ends the engine before the scratch file is read. The three format
        // variables stand outside it because the reader needs them afterwards.
        engine::SdlAudioEngine audio;
        if (!audio.init()) {
            figures.error = "SDL's disk audio driver does not open";
            return figures;
        }
        // Asks for the format the device really opened with, which can differ from the one
        // requested.
        Mix_QuerySpec(&frequency, &format, &channels);
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        // Turns seconds since the start into a point in time. Sleeping until fixed points keeps
        // the delays of single calls from adding up.
        auto at = [start](double seconds) {
            return start +
                   std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        };
        if (!word.music.empty())
            audio.play2d(word.music, true, word.musicVolume);
        const int64_t first = word.effects.empty() ? 0 : word.effects.front().steadyMilliseconds;
        double last = kMusicAloneSeconds;
        for (const AudioCall& call : word.effects) {
            // The first effect comes at 2.0 s and the others keep their recorded distance: one
            // recorded 150 ms later plays at 2.15 s.
            last = kMusicAloneSeconds + static_cast<double>(call.steadyMilliseconds - first) / 1000.0;
            std::this_thread::sleep_until(at(last));
            audio.play2d(call.file, false, call.volume);
        }
        // Leaves time for the last effect to ring out before the engine ends.
        std::this_thread::sleep_until(at(last + kAfterWordSeconds));
        audio.end();
    }
    if (format != AUDIO_F32SYS && format != AUDIO_S16SYS) {
        figures.error = "the mixer runs in a sample format the meter does not read";
        return figures;
    }
    const auto output = readFirstChannel(scratchFile, format, channels);
    std::remove(scratchFile.c_str());
    figures.rate = frequency;
    // One second of frames, or less if the output is shorter. At 44100 Hz the split is 44100: the
    // music is measured from frame 8820 to there, leaving out the first 0.2 s, and the mix is what
    // follows.
    const size_t split = std::min(output.size(), static_cast<size_t>(kMusicAloneSeconds / 2 * frequency));
    const std::vector<float> music(output.begin() + static_cast<long>(split / 5),
                                   output.begin() + static_cast<long>(split));
    const std::vector<float> mix(output.begin() + static_cast<long>(split), output.end());
    // Also the outcome when the output is shorter than the split, as nothing is left for the mix.
    if (mix.empty()) {
        figures.error = "the disk driver wrote no sound";
        return figures;
    }
    float peak = 0;
    size_t clipped = 0;
    for (float x : mix) {
        peak = std::max(peak, std::abs(x));
        // Adds 1 for a sample at or next to full scale; in 16-bit output that is a magnitude of
        // 32736 or more. At 44100 Hz, 441 such samples make 10 ms.
        clipped += std::abs(x) >= 0.999f;
    }
    figures.peak = decibels(peak);
    figures.truePeak = decibels(truePeak(mix));
    figures.clippedMs = 1000.0 * static_cast<double>(clipped) / frequency;
    figures.loudestWord = synth::loudestLoudness(mix, frequency, 0.1);
    figures.loudestMusic = synth::loudestLoudness(music, frequency, 0.1);
    return figures;
}

}  // namespace meter
