#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// A writable folder under the system temp folder, emptied at start and removed at exit.
struct BenchDirectory {
    explicit BenchDirectory(const std::string& name)
        : path((std::filesystem::temp_directory_path() / name).string()) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~BenchDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;

    std::string path;
};
