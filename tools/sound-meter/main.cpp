// Measures the game's sounds as the player hears them: every file at the volume the game gives it, the
// groups they are mastered in, and the mix of accepted words as the engine's mixer puts it out.
// Usage: sound_meter [ASSETS_DIR]   (the build's assets folder by default)

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "BotRun.h"
#include "GameSounds.h"
#include "WordMix.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayMerger.h"

namespace {

using meter::SoundClass;
using meter::SoundFigures;

// Prints one Markdown table row per measured file. The header, the separator and the row format
// have to keep the same eleven columns in the same order.
void printSounds(const std::vector<SoundFigures>& sounds) {
    std::printf("## Sounds at their game volumes\n\n");
    std::printf(
        "Mono loudness in LUFS and true peak in dBTP, all at the game's volume; phone: through a 400 Hz "
        "high-pass.\n\n");
    std::printf(
        "| file | kinds | volume | group | s | L100 | L400 | true peak | phone | <150 Hz | 150-400 Hz |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& s : sounds) {
        // A file that failed has no figures, so its error text takes the place of the length and
        // the row ends there.
        if (!s.error.empty()) {
            std::printf("| %s | %s | %.2f | %s | %s |\n", s.file.c_str(), s.kinds.c_str(), s.volume,
                        meter::soundClassName(s.soundClass), s.error.c_str());
            continue;
        }
        // Music is judged by its level over the whole track, so its integrated loudness goes where
        // other rows show the loudest 100 ms.
        const bool music = s.soundClass == SoundClass::music;
        std::printf("| %s | %s | %.2f | %s | %.2f | %.1f | %.1f | %.1f | %.1f | %.0f%% | %.0f%% |\n",
                    s.file.c_str(), s.kinds.c_str(), s.volume, meter::soundClassName(s.soundClass), s.seconds,
                    music ? s.integrated : s.loudest100, s.loudest400, s.truePeak, s.phone, 100 * s.below150,
                    100 * s.body);
    }
    std::printf("\nMusic rows give the gated integrated loudness in the L100 and phone columns.\n\n");
}

// Shows how evenly a group is levelled: the spread is the loudest minus the quietest file, so
// levels of -20.5 and -18.0 give 2.5. Variants count as files of their own.
void printGroups(const std::vector<SoundFigures>& sounds) {
    std::map<SoundClass, std::vector<double>> groups;
    for (const auto& s : sounds) {
        // Failed files are left out, since their zero figures would pass for very loud sounds.
        if (s.error.empty())
            groups[s.soundClass].push_back(s.soundClass == SoundClass::music ? s.integrated : s.loudest100);
    }
    std::printf("## Groups\n\n| group | files | quietest | loudest | spread |\n|---|---|---|---|---|\n");
    for (const auto& [soundClass, values] : groups) {
        // A group enters the map together with its first value, so the list is not empty and both
        // iterators can be read.
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        std::printf("| %s | %zu | %.1f | %.1f | %.1f |\n", meter::soundClassName(soundClass), values.size(),
                    *low, *high, *high - *low);
    }
    std::printf("\n");
}

// Reports one word: first which plays were called and how many get through the merging, then the
// measured mix. It takes as long as the word does, because the mix is played in real time.
void printWord(const char* title, const meter::WordPlays& word, const std::string& soundDir) {
    // What the engine lets through: plays of one file within its merge window are one play.
    engine::PlayMerger merger;
    std::map<std::string, std::pair<int, int>> counts;  // called, heard
    for (const auto& call : word.effects) {
        ++counts[call.file].first;
        // A negative answer means there is no running play to join, so this one counts as heard
        // and is registered for the calls after it. The merger is new for each word, so one report
        // does not affect the next.
        if (merger.joining(call.file, call.steadyMilliseconds) < 0) {
            merger.started(call.file, 0, call.steadyMilliseconds);
            ++counts[call.file].second;
        }
    }
    std::string plays;
    for (const auto& [file, count] : counts) {
        plays += (plays.empty() ? "" : ", ") + file + " x" + std::to_string(count.first) + " (" +
                 std::to_string(count.second) + " heard)";
    }
    // The process id in the name keeps two meters running at once from writing to the same file.
    const auto mix =
        meter::mixThroughEngine(word, soundDir, "/tmp/qm-sound-meter-" + std::to_string(::getpid()) + ".raw");
    std::printf("### %s\n\nPlays called: %s; music %s at %.2f.\n\n", title, plays.c_str(),
                word.music.empty() ? "none" : word.music.c_str(), word.musicVolume);
    // The plays are printed before this check, so they still appear when the mix could not be
    // measured.
    if (!mix.error.empty()) {
        std::printf("Not measured: %s.\n\n", mix.error.c_str());
        return;
    }
    std::printf(
        "| sample peak | true peak | at full scale | loudest 100 ms | music alone "
        "|\n|---|---|---|---|---|\n");
    std::printf("| %.1f dBFS | %.1f dBTP | %.0f ms | %.1f LUFS | %.1f LUFS |\n\n", mix.peak, mix.truePeak,
                mix.clippedMs, mix.loudestWord, mix.loudestMusic);
}

// False when the test bot's run failed.
bool printWords(const std::string& assetsDir, const std::string& soundDir) {
    const auto calls = meter::recordBotRun(assetsDir, 2);
    // Clears the clock source after the run whether it succeeded or not, before the words are
    // played in real time.
    engine::Clock::instance().setSource(nullptr);
    if (!calls) {
        std::fprintf(stderr, "sound_meter: the test bot's run in %s failed, so no word is measured\n",
                     assetsDir.c_str());
        return false;
    }
    auto words = meter::acceptedWords(*calls);
    std::printf("## Accepted words on a full board\n\n");
    // A run without words is not a failure, but the code below needs at least one: it reads the
    // last and the middle element.
    if (words.empty()) {
        std::printf("The test-bot run gave no words.\n");
        return true;
    }
    std::vector<int> landings;
    for (const auto& word : words)
        landings.push_back(word.landings);
    // Sorted so that the middle element is the median and the last the maximum. An even count
    // takes the upper of the two middle values: 3, 5, 7, 9 gives 7.
    std::sort(landings.begin(), landings.end());
    std::printf(
        "The test bot's first two levels (seed 1, English): %zu words, landing thuds called per word: median "
        "%d, most %d. Each word below is played in real time through the engine's mixer into SDL's disk "
        "driver.\n\n",
        words.size(), landings[landings.size() / 2], landings.back());
    // Among words with equally many landings the first one is taken.
    const auto busiest = std::max_element(
        words.begin(), words.end(), [](const auto& a, const auto& b) { return a.landings < b.landings; });
    printWord("The word with the most landings", *busiest, soundDir);
    // The median is an element of the list, not an average, so a word with that count exists and
    // the search result can be dereferenced. If there is a single word, it is reported twice.
    const auto median = std::find_if(words.begin(), words.end(), [&landings](const auto& word) {
        return word.landings == landings[landings.size() / 2];
    });
    printWord("A word with the median landings", *median, soundDir);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string given = argc > 1 ? argv[1] : QM_BUILT_ASSETS_DIR;
    // Absolute, so that the player's resource root and the mixer's search path name the same folder.
    std::error_code error;
    // Errors come back in the error code instead of an exception, and are dealt with by the check
    // below.
    const std::filesystem::path assets = std::filesystem::absolute(given, error);
    const std::string assetsDir = assets.lexically_normal().string();
    const std::string soundDir = (assets / "sounds/ogg").lexically_normal().string();
    // The bot plays English: without its word list it can win no level.
    for (const char* needed : {"sounds/ogg", "database/en.db"}) {
        // Tests both paths before any work starts, so a wrong folder ends with exit code 2 and a
        // usage message naming the first thing it lacks.
        if (error || access((assets / needed).c_str(), R_OK) != 0) {
            std::fprintf(
                stderr,
                "usage: sound_meter [ASSETS_DIR]\n%s is not the game's built assets folder: it has no "
                "%s\n",
                given.c_str(), needed);
            return 2;
        }
    }
    // The file tables come before the bot run, so they are printed even if that run fails and the
    // exit code becomes 1.
    const auto sounds = meter::measureGameSounds(soundDir);
    printSounds(sounds);
    printGroups(sounds);
    return printWords(assetsDir, soundDir) ? 0 : 1;
}
