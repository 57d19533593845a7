/*
 * Finds the assets folder from the executable's own location, so the working directory does not
 * matter when /proc is readable.
 */
#include "desktop/ResourceRoot.h"

#include <filesystem>
#include <system_error>

namespace quillmoor {

std::string findResourceRoot(const std::string& executablePath) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::absolute(fs::path(executablePath), error).parent_path();
    if (error)
        return {};
    for (const fs::path& candidate : {folder.parent_path() / "assets", folder / "assets"}) {
        // With an error_code this returns false instead of throwing, so a folder that cannot be
        // examined counts as absent and the next one is tried.
        if (fs::is_directory(candidate, error))
            return fs::weakly_canonical(candidate, error).string() + "/";
    }
    return {};
}

std::string executablePath(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.string();
    return argv0 ? argv0 : "";
}

}  // namespace quillmoor
