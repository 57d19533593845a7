#pragma once

#include <string>

#include "bench/support/BenchDirectory.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/AssetPaths.h"

// Files come from the build's assets at the largest picture scale, writes go to the bench's own folder.
inline void useBuiltAssets(const BenchDirectory& directory) {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(QM_BUILT_ASSETS_DIR);
    files.setSearchPaths({"images/x4", "sounds"});
    files.setWritablePath(directory.path + "/");
    engine::setAssetPathResolver(
        [](const std::string& name) { return engine::FileUtils::instance().fullPathForFilename(name); });
}
