#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

namespace engine {

// Textures of image files by asset name, each loaded once and kept until removed.
class TextureCache {
  public:
    static TextureCache& instance();

    // The texture of an image asset, loading it on first use; null when the file is missing or not a PNG.
    Texture* addImage(const std::string& name);
    Texture* textureForKey(const std::string& name) const;
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

  private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
