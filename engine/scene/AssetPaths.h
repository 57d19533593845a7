#pragma once

#include <functional>
#include <string>

namespace engine {

// How drawables turn an asset name ("images/x4/tile.png", "fonts/Bangers.ttf") into a file path. The host
// installs the file utilities' search; until then names are used as they stand.
using AssetPathResolver = std::function<std::string(const std::string& name)>;

void setAssetPathResolver(AssetPathResolver resolver);
// The file path of an asset, or "" when the resolver finds none.
std::string resolveAssetPath(const std::string& name);

}  // namespace engine
