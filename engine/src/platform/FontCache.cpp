// The font cache: resolves names and faces, starts SDL_ttf once and keeps each opened font.
#include "engine/ui/FontCache.h"

#include <cstdlib>

#include "FontImpl.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// "name.ttc#2" -> ("name.ttc", 2); a name without a numeric "#N" suffix is face 0.
std::pair<std::string, int> splitFace(const std::string& fileOrName) {
    const size_t hash = fileOrName.rfind('#');
    if (hash == std::string::npos || hash + 1 == fileOrName.size()) return {fileOrName, 0};
    const std::string digits = fileOrName.substr(hash + 1);
    if (digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
        return {fileOrName, 0};
    return {fileOrName.substr(0, hash), std::atoi(digits.c_str())};
}

}  // namespace

FontCache& FontCache::instance() {
    // Never destroyed, like the other engine caches: fonts held by labels may die after it at exit.
    static FontCache* cache = new FontCache();
    return *cache;
}

FontCache::FontCache() {
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) logf(LogLevel::Error, "FONT", "cannot start the font library (%s)", TTF_GetError());
}

void FontCache::reportOnce(const std::string& fileOrName, const std::string& why) {
    if (!reported_.insert(fileOrName).second) return;
    logf(LogLevel::Error, "FONT", "cannot use '%s' (%s)", fileOrName.c_str(), why.c_str());
}

RefPtr<Font> FontCache::getFont(const std::string& fileOrName, int size, int outline) {
    if (!ready_) return nullptr;
    if (size < 1) {
        reportOnce(fileOrName, "size " + std::to_string(size) + " is below 1");
        return nullptr;
    }
    const auto [file, face] = splitFace(fileOrName);
    const std::string fullPath = FileUtils::fullPathForFilename(file);
    if (fullPath.empty()) {
        reportOnce(fileOrName, "no such file");
        return nullptr;
    }
    const int stroke = outline > 0 ? outline : 0;
    const Key key{fullPath, face, size, stroke};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    TTF_Font* opened = TTF_OpenFontIndex(fullPath.c_str(), size, face);
    if (!opened) {
        reportOnce(fileOrName, "face " + std::to_string(face) + ": " + TTF_GetError());
        return nullptr;
    }
    // Text pictures are scaled to the window anyway: light hinting keeps the outlines'
    // shapes and is the quickest to draw.
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    if (stroke > 0) TTF_SetFontOutline(opened, stroke);
    auto impl = std::make_unique<Font::Impl>();
    impl->font = opened;
    RefPtr<Font> font = makeRef<Font>(std::move(impl), fullPath, face, size, stroke);
    fonts_.emplace(key, font);
    return font;
}

void FontCache::removeUnusedFonts() {
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (it->second->referenceCount() == 1) {
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
