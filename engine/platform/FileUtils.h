#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Bytes.h"

namespace engine {

// Finds assets through search paths below a resource root, reads whole files, and owns the writable
// directory.
class FileUtils {
  public:
    static FileUtils& instance();

    // The folder the built assets live in; relative search paths and names are taken below it. A relative
    // folder is taken against the working directory at the call.
    void setResourceRoot(const std::string& root);
    std::string resourceRoot() const;

    // Search paths are tried in order before the resource root itself; relative ones are below the root.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> searchPaths() const;

    // The full path of an existing regular file, or "" when no search path holds it.
    // An absolute name is answered as it stands.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // The whole file, found through fullPathForFilename; "" / empty when missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    Bytes getDataFromFile(const std::string& name) const;

    // The writable directory, always ending in "/" and created on first use.
    // Default: $XDG_DATA_HOME/quillmoor/ (or ~/.local/share/quillmoor/).
    void setWritablePath(const std::string& directory);
    std::string getWritablePath() const;

    // Writes a file in one piece: a temporary file beside it, flushed to disk, then renamed over it.
    static bool writeFileAtomically(const std::string& path, const void* data, size_t size);
    static bool createDirectories(const std::string& directory);
    // Plain whole-file reads by path, without search paths; false when the file cannot be read.
    static bool readFile(const std::string& path, Bytes& contents);

  private:
    static std::string defaultWritablePath();
    std::string joinRoot(const std::string& path) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    mutable std::string writablePath_;
    mutable bool writableCreated_ = false;
};

}  // namespace engine
