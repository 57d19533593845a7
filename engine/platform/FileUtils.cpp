/*
 * Resolves asset names to files, reads files whole and replaces files in one step. A relative name
 * is tried below each search path in order and then below the resource root; the loading methods
 * build on that lookup and turn a miss into empty content. One mutex guards the root, the search
 * paths and the writable path, while file contents are read and written without it.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// An empty path stays empty; a slash added to it would turn an unset root into "/".
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool isRegularFile(const std::string& path) {
    // stat follows symbolic links, so a link to a regular file counts as one.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool writeAll(int fd, const void* data, size_t size) {
    auto* cursor = static_cast<const char*>(data);
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop moves on by what was taken and
        // repeats; an interrupted call is tried again from the same place.
        ssize_t written = ::write(fd, cursor, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        cursor += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A rename survives a power cut only once its directory has reached the disk too. This is a best
// effort: a failure here is not reported.
void syncDirectoryOf(const std::string& path) {
    std::string directory = std::filesystem::path(path).parent_path().string();
    if (directory.empty())
        directory = ".";
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils fileUtils;
    return fileUtils;
}

void FileUtils::setResourceRoot(const std::string& root) {
    // A relative root is taken against the working directory now: the full paths found below it are then
    // absolute, and a full path looked up again names the same file instead of one below the root.
    std::string folder = root;
    std::error_code error;
    // An empty root is kept as it is, which leaves names relative to the working directory at
    // lookup time. The root is also kept as given when absolute() fails.
    if (!root.empty()) {
        const std::filesystem::path absolute = std::filesystem::absolute(root, error);
        if (!error)
            folder = absolute.lexically_normal().string();
    }
    std::lock_guard lock(mutex_);
    resourceRoot_ = withTrailingSlash(folder);
}

std::string FileUtils::resourceRoot() const {
    std::lock_guard lock(mutex_);
    return resourceRoot_;
}

// Relative entries are stored as given and joined to the root at lookup, so a later
// setResourceRoot moves them as well.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard lock(mutex_);
    searchPaths_.clear();
    for (const auto& path : paths)
        searchPaths_.push_back(withTrailingSlash(path));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard lock(mutex_);
    std::string entry = withTrailingSlash(path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), entry);
    } else {
        searchPaths_.push_back(entry);
    }
}

std::vector<std::string> FileUtils::searchPaths() const {
    std::lock_guard lock(mutex_);
    return searchPaths_;
}

// Reads resourceRoot_ directly because the caller already holds mutex_, which cannot be locked
// twice by one thread.
std::string FileUtils::joinRoot(const std::string& path) const {
    if (!path.empty() && path.front() == '/')
        return path;
    return resourceRoot_ + path;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty())
        return "";
    if (name.front() == '/')
        return isRegularFile(name) ? name : "";
    std::lock_guard lock(mutex_);
    for (const auto& searchPath : searchPaths_) {
        // With root "/game/", search path "art/" and name "a.png" this tries "/game/art/a.png";
        // after the loop comes "/game/a.png".
        std::string candidate = joinRoot(searchPath) + name;
        if (isRegularFile(candidate))
            return candidate;
    }
    std::string candidate = joinRoot(name);
    return isRegularFile(candidate) ? candidate : "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::readFile(const std::string& path, Bytes& contents) {
    contents.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Checking the open descriptor rather than the path makes sure that the file examined is the
    // file read. A directory can be opened read-only, so it has to be turned away here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // The size only saves reallocations; the loop reads to the end of the file even if its length
    // has changed.
    contents.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[65536];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            contents.clear();
            return false;
        }
        if (got == 0)
            break;
        contents.insert(contents.end(), buffer, buffer + got);
    }
    ::close(fd);
    return true;
}

Bytes FileUtils::getDataFromFile(const std::string& name) const {
    Bytes contents;
    std::string path = fullPathForFilename(name);
    // The result can be ignored because readFile leaves contents empty when it fails.
    if (!path.empty())
        readFile(path, contents);
    return contents;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return stringFromBytes(getDataFromFile(name));
}

std::string FileUtils::defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return withTrailingSlash(dataHome) + "quillmoor/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return withTrailingSlash(home) + ".local/share/quillmoor/";
    return "/tmp/quillmoor/";
}

void FileUtils::setWritablePath(const std::string& directory) {
    std::lock_guard lock(mutex_);
    writablePath_ = withTrailingSlash(std::filesystem::absolute(directory).lexically_normal().string());
    // Makes the next getWritablePath create the new directory.
    writableCreated_ = false;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard lock(mutex_);
    if (writablePath_.empty())
        writablePath_ = defaultWritablePath();
    // A failed creation leaves the flag false, so each later call tries again; the path is
    // returned either way.
    if (!writableCreated_)
        writableCreated_ = createDirectories(writablePath_);
    return writablePath_;
}

bool FileUtils::createDirectories(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // create_directories answers false for a directory that already exists, so the result comes
    // from this check instead.
    return std::filesystem::is_directory(directory, error);
}

bool FileUtils::writeFileAtomically(const std::string& path, const void* data, size_t size) {
    // The temporary name lies in the target's own directory because rename cannot cross file
    // systems; the process id keeps two processes from writing to the same one.
    std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write; its own error counts as well.
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

}  // namespace engine
