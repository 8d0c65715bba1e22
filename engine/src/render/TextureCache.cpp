// Texture cache: resolves resource names once and keeps one texture per file.
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

TextureCache& TextureCache::instance() {
    // Never destroyed, so no texture outlives the bookkeeping of the platform code at exit.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

RefPtr<Texture> TextureCache::addImage(const std::string& pathOrName) {
    // This finds full paths and keys given to addTexture without searching for a file.
    if (RefPtr<Texture> cached = textureForKey(pathOrName)) return cached;
    const std::string fullPath = FileUtils::fullPathForFilename(pathOrName);
    if (fullPath.empty()) {
        logf(LogLevel::Error, "TEXTURE", "cannot load '%s' (no such file)", pathOrName.c_str());
        return nullptr;
    }
    // Loaded files are stored under their full path, so different names for one file meet here and
    // share its texture.
    if (RefPtr<Texture> cached = textureForKey(fullPath)) return cached;
    RefPtr<Texture> texture = Texture::createFromFile(fullPath);
    // A failed load is not remembered; the next call tries again.
    if (texture) textures_[fullPath] = texture;
    return texture;
}

// An existing entry is replaced. Null is refused, which lets the loops below dereference each
// entry unchecked.
void TextureCache::addTexture(const std::string& key, RefPtr<Texture> texture) {
    if (texture) textures_[key] = std::move(texture);
}

RefPtr<Texture> TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the cache holds the last reference. Erasing returns the next
        // iterator, which keeps the loop valid.
        if (it->second->referenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeAllTextures() { textures_.clear(); }

// Counts four bytes a pixel, so 1024 x 512 gives 2097152. A texture stored under two keys counts
// twice.
size_t TextureCache::decodedBytes() const {
    size_t total = 0;
    for (const auto& entry : textures_) {
        const Texture& texture = *entry.second;
        total += static_cast<size_t>(texture.pixelsWide()) * static_cast<size_t>(texture.pixelsHigh()) * 4;
    }
    return total;
}

}  // namespace engine
