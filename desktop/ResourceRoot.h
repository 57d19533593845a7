#pragma once

#include <string>

namespace quillmoor {

// The built assets folder for an executable at executablePath: "assets" beside the executable's folder
// (build/<preset>/desktop/quillmoor finds build/<preset>/assets), else beside the executable itself.
// Empty when neither exists.
std::string findResourceRoot(const std::string& executablePath);

// The running executable's own path, from /proc; argv0 when that cannot be read.
std::string executablePath(const char* argv0);

}  // namespace quillmoor
