/*
 * Finds a sound's numbered variants on disk and picks among them so that none follows itself.
 */
#include "engine/platform/SoundVariants.h"

#include "engine/platform/FileUtils.h"

namespace engine {

std::vector<std::string> soundVariantPaths(const std::string& file) {
    std::vector<std::string> paths;
    const std::string first = FileUtils::instance().fullPathForFilename(file);
    if (first.empty())
        return paths;
    paths.push_back(first);
    const size_t slash = file.rfind('/');
    size_t dot = file.rfind('.');
    // A dot in a folder name starts no extension: "a.b/tap" is looked up as "a.b/tap.2".
    if (slash != std::string::npos && dot != std::string::npos && dot < slash)
        dot = std::string::npos;
    const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : file.substr(dot);
    for (int variant = 2;; ++variant) {
        const std::string path =
            FileUtils::instance().fullPathForFilename(stem + "." + std::to_string(variant) + extension);
        // The first gap ends the search, so without "tap.2.ogg" a "tap.3.ogg" is not found.
        if (path.empty())
            return paths;
        paths.push_back(path);
    }
}

size_t VariantPicker::pick(size_t count) {
    if (count < 2)
        return last_ = 0;
    // One of the others, evenly.
    const size_t step = 1 + random_() % (count - 1);
    // The step is never a multiple of count: from 2 of 3, steps 1 and 2 lead to 0 and 1.
    last_ = (last_ + step) % count;
    return last_;
}

}  // namespace engine
