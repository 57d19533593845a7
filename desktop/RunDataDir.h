#pragma once

#include <string>

#include "desktop/CommandLine.h"

namespace quillmoor {

// The data folder of a run. A test-bot run never touches the player's own save record: without --data-dir
// it gets a new scratch folder, removed when the run ends.
class RunDataDir {
  public:
    explicit RunDataDir(const PlayerOptions& options);
    ~RunDataDir();
    RunDataDir(const RunDataDir&) = delete;
    RunDataDir& operator=(const RunDataDir&) = delete;

    // Empty: the player's default folder.
    const std::string& path() const { return path_; }
    bool isScratch() const { return scratch_; }
    // A scratch folder could not be made; the run must not go on with the player's own folder.
    bool failed() const { return failed_; }

  private:
    std::string path_;
    bool scratch_ = false;
    bool failed_ = false;
};

}  // namespace quillmoor
