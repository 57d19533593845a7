#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

std::string& scratchFolder() {
    static std::string folder;
    return folder;
}

void removeScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(scratchFolder(), error);
}

}  // namespace

void fuzzRequire(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property does not hold: %s\n", property);
    std::abort();
}

const std::string& useScratchDataFolder() {
    std::string& folder = scratchFolder();
    if (folder.empty()) {
        // In memory where the system offers a memory folder: the store flushes to disk after every write,
        // which would otherwise cost far more than the body itself.
        std::error_code error;
        const std::filesystem::path parent = std::filesystem::is_directory("/dev/shm", error)
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "qm-fuzz-XXXXXX").string();
        fuzzRequire(::mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        folder = pattern + "/";
        std::atexit(removeScratchFolder);
    }
    if (engine::FileUtils::instance().getWritablePath() != folder)
        engine::FileUtils::instance().setWritablePath(folder);
    return folder;
}

void drainMainThread() {
    engine::MainThreadQueue& queue = engine::MainThreadQueue::instance();
    // Answers may plan further answers; a few rounds settle every chain the bodies start.
    for (int round = 0; round < 8; ++round)
        queue.drain();
}
