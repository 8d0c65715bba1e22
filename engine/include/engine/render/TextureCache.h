// Process-wide cache of textures loaded from files, keyed by full path.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/platform/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    // The texture of a file, loaded on first use. `pathOrName` is a full path or a
    // resource name looked up in the search paths. Null (logged) when missing or undecodable.
    RefPtr<Texture> addImage(const std::string& pathOrName);
    // Caches a texture made elsewhere (decoded on a worker, generated) under `key`.
    void addTexture(const std::string& key, RefPtr<Texture> texture);
    // Null when nothing is cached under this full path or key.
    RefPtr<Texture> textureForKey(const std::string& key) const;

    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();

    size_t count() const { return textures_.size(); }
    // Sum of width x height x 4 over the cached textures.
    size_t decodedBytes() const;

private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
