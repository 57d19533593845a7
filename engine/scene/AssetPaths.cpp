/*
 * Keeps one resolver in a function-local static, built on first use; installing another affects
 * later lookups, not paths already returned.
 */
#include "engine/scene/AssetPaths.h"

namespace engine {

namespace {

AssetPathResolver& resolver() {
    static AssetPathResolver current;
    return current;
}

}  // namespace

void setAssetPathResolver(AssetPathResolver resolver_) {
    resolver() = std::move(resolver_);
}

std::string resolveAssetPath(const std::string& name) {
    return resolver() ? resolver()(name) : name;
}

}  // namespace engine
