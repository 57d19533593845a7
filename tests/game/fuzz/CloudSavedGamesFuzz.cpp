/*
 * Writes the fuzz input as saved games into a scratch cloud folder, then checks which one the
 * start-up request picks. Each game goes through the plugin's file-name encoding to disk and, in
 * parallel, into a map that serves as the model of the account. The expected record is worked out
 * from that map alone and compared with what PlayServicesHelper answers from the folder. The
 * folder and the map must therefore hold the same games and times.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/plugins/PlayGamesPlugin.h"
#include "game/app/GameData.h"
#include "game/words/services/PlayServicesHelper.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

// Newer saved games have later modification times.
constexpr int64_t FIRST_SAVE_MILLISECONDS = 1767225600000;

// What was last written under one file name, with the modification time given to that file.
struct Saved {
    engine::Bytes bytes;
    int64_t milliseconds;
};

// The input is saved games separated by lines "---"; each is its name, a line break, then its bytes.
std::vector<std::pair<std::string, std::string>> savedGames(const std::string& text) {
    const std::string separator = "\n---\n";
    std::vector<std::pair<std::string, std::string>> games;
    // For "a\nxy\n---\nb" the pieces are "a\nxy" and "b", giving the games ("a", "xy") and ("b",
    // ""). Empty text still gives one game, with an empty name and no bytes.
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(start, end - start);
        const size_t lineEnd = piece.find('\n');
        if (lineEnd == std::string::npos)
            games.emplace_back(piece, "");
        else
            games.emplace_back(piece.substr(0, lineEnd), piece.substr(lineEnd + 1));
        start = end + separator.size();
    }
    return games;
}

void setModified(const std::string& path, int64_t milliseconds) {
    // Both the access and the modification time are set: 1500 milliseconds become 1 second and
    // 500000000 nanoseconds.
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(milliseconds / 1000);
    times[0].tv_nsec = times[1].tv_nsec = static_cast<long>(milliseconds % 1000 * 1000000);
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace

// Any saved games in the account, under any names: each name survives its file name, and the start-up
// answer is the record of the highest level (the newest of a tie) among the games that are records at
// all, or nothing when none reaches level 1.
QM_FUZZ_TARGET(cloud_saved_games) {
    const std::string cloud = useScratchDataFolder() + "cloud/";
    // Games left from an earlier input would be in the folder but not in the map, so the folder
    // starts empty.
    std::filesystem::remove_all(cloud);
    std::filesystem::create_directories(cloud);
    engine::PlayGamesPlugin& plugin = engine::PlayGamesPlugin::instance();
    plugin.setCloudDirectory(cloud);
    plugin.setDisplayName("");
    plugin.setOffline(false);
    plugin.signOut();

    std::map<std::string, Saved> account;
    int64_t milliseconds = FIRST_SAVE_MILLISECONDS;
    for (const auto& [name, bytes] : savedGames(fuzzText(data, size))) {
        std::string decoded, again;
        // Here the raw name is taken as a file name. It need not decode, but if it does, the
        // result must survive another round trip.
        if (engine::PlayGamesPlugin::nameFromFileName(name, decoded)) {
            fuzzRequire(engine::PlayGamesPlugin::nameFromFileName(
                            engine::PlayGamesPlugin::fileNameFor(decoded), again) &&
                            again == decoded,
                        "a decoded name encodes and decodes again");
        }
        const std::string fileName = engine::PlayGamesPlugin::fileNameFor(name);
        if (name.empty())
            continue;
        fuzzRequire(engine::PlayGamesPlugin::nameFromFileName(fileName, decoded) && decoded == name,
                    "a saved game's name survives its file name");
        const std::string path = cloud + fileName;
        // A game that cannot be written, for instance because its file name is too long, stays out
        // of the map too. The temporary stream closes at the end of this condition, so the last
        // write comes before setModified and cannot replace the time it sets.
        if (!(std::ofstream(path, std::ios::binary) << bytes))
            continue;
        // Each written game is one second newer than the one before, so no two times tie. A
        // repeated name replaces both the file and its map entry, with the later time.
        milliseconds += 1000;
        setModified(path, milliseconds);
        account[fileName] = {engine::Bytes(bytes.begin(), bytes.end()), milliseconds};
    }

    GameData expected;
    int expectedLevel = 0;
    int64_t expectedTime = 0;
    for (const auto& [fileName, saved] : account) {
        GameData candidate;
        if (!candidate.loadFromData(saved.bytes))
            continue;
        const int level = candidate.getLevel();
        // With levels 3, 5 and 5, the later 5 wins whatever the map's order. A level 0 record can
        // become the candidate, but expectedLevel stays 0 and so no record is expected.
        if (level > expectedLevel || (level == expectedLevel && saved.milliseconds > expectedTime)) {
            expected = candidate;
            expectedLevel = level;
            expectedTime = saved.milliseconds;
        }
    }

    bool answered = false;
    bool found = false;
    GameData answer;
    PlayServicesHelper helper;
    helper.getLatestGameData([&](bool isFound, const GameData& record) {
        answered = true;
        found = isFound;
        answer = record;
    });
    // The callback writes to locals by reference, so the main thread is drained while they are
    // alive and before the answer is checked.
    drainMainThread();
    fuzzRequire(answered, "the start-up request is answered");
    fuzzRequire(found == (expectedLevel > 0), "a record is found exactly when one reaches level 1");
    if (found)
        fuzzRequire(answer.getData() == expected.getData(), "the answer is the best record");
}
