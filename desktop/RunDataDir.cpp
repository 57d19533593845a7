/*
 * Picks the data folder of a run: the given one, an empty path for a normal run, or a new
 * temporary folder for autoplay that lives as long as this object.
 */
#include "desktop/RunDataDir.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace quillmoor {

RunDataDir::RunDataDir(const PlayerOptions& options) {
    if (!options.dataDir.empty() || !options.autoplay) {
        path_ = options.dataDir;
        return;
    }
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "quillmoor-autoplay-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (error || ::mkdtemp(buffer.data()) == nullptr) {
        failed_ = true;
        return;
    }
    path_ = std::string(buffer.data()) + "/";
    scratch_ = true;
}

RunDataDir::~RunDataDir() {
    if (!scratch_)
        return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace quillmoor
