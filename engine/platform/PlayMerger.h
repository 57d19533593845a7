#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {

// Plays of one file that start close together would sum into one loud burst: a play that starts within
// the window of the last play of its file let through joins that play instead.
class PlayMerger {
  public:
    static constexpr int64_t kWindowMilliseconds = 50;

    // The id of the play this one joins; -1 when it plays on its own.
    int joining(const std::string& file, int64_t nowMilliseconds) const;
    void started(const std::string& file, int audioId, int64_t nowMilliseconds);
    void clear() { latest_.clear(); }

  private:
    struct Started {
        int audioId;
        int64_t milliseconds;
    };
    std::map<std::string, Started> latest_;
};

}  // namespace engine
