/*
 * Keeps saved games as files in one directory, named by the percent-encoded game name, behind a
 * sign-in state that gates saving, loading and account fields. Saving writes to disk at once and
 * defers only its answer, while loading defers the whole directory scan to answerLoad(). Deferred
 * work goes through timeline_ and looks up listener_ when it runs, so a listener set after a
 * request still gets the answer, and with none set the answer is dropped. fileNameFor() and
 * nameFromFileName() must stay each other's inverse, or saves would be written that a load skips
 * or renames.
 */
#include "engine/plugins/PlayGamesPlugin.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Applies to the encoded name, where an escaped byte takes three characters: 80 spaces give
// exactly 240 and fit, 81 give 243 and are refused.
constexpr size_t kMaxFileName = 240;

int64_t modifiedMilliseconds(const struct stat& info) {
    return static_cast<int64_t>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

// Sets the access and modification times to the same moment.
void setModified(const std::string& path, int64_t epochMilliseconds) {
    int64_t seconds = epochMilliseconds / 1000;
    int64_t milliseconds = epochMilliseconds % 1000;
    // Division truncates towards zero, but tv_nsec must not be negative. For -1500 ms the split
    // gives -1 s and -500 ms, which becomes -2 s and +500 ms.
    if (milliseconds < 0) {
        milliseconds += 1000;
        seconds -= 1;
    }
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = times[1].tv_nsec = static_cast<long>(milliseconds * 1000000);
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Accepts upper-case digits only, the form fileNameFor() writes; -1 marks anything else.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

PlayGamesPlugin& PlayGamesPlugin::instance() {
    static PlayGamesPlugin plugin;
    return plugin;
}

PlayGamesPlugin::PlayGamesPlugin(MainThreadQueue& queue) : timeline_(queue) {}

// Stores a non-empty directory with a trailing slash, since file paths are built by plain
// concatenation. An empty one selects the default in cloudDirectory().
void PlayGamesPlugin::setCloudDirectory(std::string directory) {
    if (!directory.empty() && directory.back() != '/')
        directory += '/';
    cloudDirectory_ = std::move(directory);
}

std::string PlayGamesPlugin::cloudDirectory() const {
    return cloudDirectory_.empty() ? FileUtils::instance().getWritablePath() + "cloud/" : cloudDirectory_;
}

void PlayGamesPlugin::report(std::function<void(PlayGamesListener&)> call) {
    timeline_.soon([this, call = std::move(call)] {
        if (listener_)
            call(*listener_);
    });
}

// The signed-in state changes immediately, before the listener hears of it. The status is captured
// by value, so a signOut() before the drain does not alter the reported result.
void PlayGamesPlugin::signIn(bool showSignInScreen) {
    signedIn_ = !offline_;
    int status = signedIn_ ? kStatusConnected : kStatusNotCompleted;
    report([status](PlayGamesListener& listener) { listener.onConnectionStatusChanged(status); });
}

std::string PlayGamesPlugin::getPlayerField(const std::string& field) const {
    if (!signedIn_ || field != kDisplayNameField)
        return "";
    return displayName_;
}

std::string PlayGamesPlugin::fileNameFor(const std::string& name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string fileName;
    for (char c : name) {
        // isalnum is undefined for negative values, and the shift below needs a value from 0 to
        // 255 to index kHex, hence the unsigned byte. A space (0x20) becomes "%20" and a '.'
        // becomes "%2E".
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '_' || c == '-') {
            fileName += c;
        } else {
            fileName += '%';
            fileName += kHex[byte >> 4];
            fileName += kHex[byte & 15];
        }
    }
    return fileName;
}

// Returns false for names that are empty, hold other characters or have a broken escape; name may
// then hold a partly decoded result.
bool PlayGamesPlugin::nameFromFileName(const std::string& fileName, std::string& name) {
    name.clear();
    for (size_t i = 0; i < fileName.size(); ++i) {
        char c = fileName[i];
        if (c == '%') {
            // Both digits must exist: "%4" has size 2, so 0 + 2 >= 2 rejects it, while "%41" has
            // size 3 and decodes to 'A'.
            if (i + 2 >= fileName.size())
                return false;
            int high = hexValue(fileName[i + 1]);
            int low = hexValue(fileName[i + 2]);
            if (high < 0 || low < 0)
                return false;
            name += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') {
            name += c;
        } else {
            return false;
        }
    }
    return !name.empty();
}

void PlayGamesPlugin::saveGameData(const std::string& name, const uint8_t* data, size_t size) {
    std::string error;
    std::string fileName = fileNameFor(name);
    if (!signedIn_) {
        error = "not signed in";
    } else if (name.empty() || fileName.size() > kMaxFileName) {
        error = "unusable saved game name";
    } else {
        std::string directory = cloudDirectory();
        std::string path = directory + fileName;
        if (!FileUtils::createDirectories(directory) || !FileUtils::writeFileAtomically(path, data, size)) {
            error = "could not write " + path;
        } else {
            // Replaces the file system's own timestamp with the shared clock's time, which a later
            // load returns as lastModifiedMilliseconds.
            setModified(path, Clock::instance().epochMilliseconds());
        }
    }
    report(
        [name, error](PlayGamesListener& listener) { listener.onSaveGameData(error.empty(), name, error); });
}

void PlayGamesPlugin::loadAllGameData() {
    timeline_.soon([this] { answerLoad(); });
}

// Runs on the drain, so the sign-in state and directory are those of that moment, not of the
// loadAllGameData() call.
void PlayGamesPlugin::answerLoad() {
    std::vector<SavedGame> games;
    std::string error;
    if (!signedIn_) {
        error = "not signed in";
    } else {
        // Passing an error code to the constructor and to increment() keeps listing failures from
        // throwing; either one ends the loop, and names gathered so far are still used.
        std::error_code failure;
        std::vector<std::string> fileNames;
        std::string directory = cloudDirectory();
        for (std::filesystem::directory_iterator it(directory, failure), end; !failure && it != end;
             it.increment(failure)) {
            fileNames.push_back(it->path().filename().string());
        }
        // A missing directory is an empty list, not an error: it is created by the first save.
        if (failure && failure != std::errc::no_such_file_or_directory) {
            error = "cannot list " + directory + ": " + failure.message();
        }
        // Directory iteration has no specified order; sorting by encoded name makes the order of
        // the listener calls repeatable.
        std::sort(fileNames.begin(), fileNames.end());
        int unreadable = 0;
        for (const auto& fileName : fileNames) {
            SavedGame game;
            // Temporary files of a save in progress hold a '.', which no saved game's file name has.
            if (!nameFromFileName(fileName, game.name))
                continue;
            std::string path = directory + fileName;
            struct stat info {};
            if (::stat(path.c_str(), &info) != 0 || !FileUtils::readFile(path, game.data)) {
                // One bad file does not stop the load: it is counted, the other games are still
                // delivered, and the count goes into the end entry unless a listing error is
                // already there.
                ++unreadable;
                continue;
            }
            game.lastModifiedMilliseconds = modifiedMilliseconds(info);
            games.push_back(std::move(game));
        }
        if (unreadable > 0 && error.empty())
            error = std::to_string(unreadable) + " saved game(s) could not be read";
    }
    if (!listener_)
        return;
    // The listener may be replaced by one of these calls; each goes to the listener of its moment.
    for (const auto& game : games) {
        if (listener_)
            listener_->onLoadGameData(&game, "");
    }
    if (listener_)
        listener_->onLoadGameData(nullptr, error);
}

}  // namespace engine
