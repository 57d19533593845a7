/*
 * Maps asset names to textures and holds a reference to each, so a name is resolved and its file
 * read only on a miss.
 */
#include "engine/scene/TextureCache.h"

#include <algorithm>

#include "engine/scene/AssetPaths.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (auto found = textures_.find(name); found != textures_.end())
        return found->second.get();
    const std::string path = resolveAssetPath(name);
    if (path.empty())
        return nullptr;
    Texture* texture = Texture::createWithPngFile(path);
    if (!texture)
        return nullptr;
    // The key is the name as given, not the resolved path. Failures return earlier and are not
    // stored, so a later call tries the file again.
    textures_.emplace(name, texture);
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture* texture) {
    // Searches by value, as only the pointer is known here.
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name) {
    textures_.erase(name);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace engine
