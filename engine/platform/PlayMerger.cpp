/*
 * Remembers the last started play of each file name and answers whether a new one falls inside its
 * window.
 */
#include "engine/platform/PlayMerger.h"

namespace engine {

int PlayMerger::joining(const std::string& file, int64_t nowMilliseconds) const {
    auto found = latest_.find(file);
    if (found == latest_.end())
        return -1;
    const int64_t since = nowMilliseconds - found->second.milliseconds;
    // Joining does not renew the entry: with starts at 0, 40 and 60 ms, 40 joins but 60 plays
    // anew.
    return since >= 0 && since < kWindowMilliseconds ? found->second.audioId : -1;
}

void PlayMerger::started(const std::string& file, int audioId, int64_t nowMilliseconds) {
    latest_[file] = {audioId, nowMilliseconds};
}

}  // namespace engine
