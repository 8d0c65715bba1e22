// The font cache: resolves names and faces, starts SDL_ttf once and keeps each opened font.
#include "engine/platform/FontCache.h"

#include <cstdlib>

#include "FontImpl.h"
#include "MediaFileCheck.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// "name.ttc#2" -> ("name.ttc", 2); a name without a numeric "#N" suffix is face 0.
std::pair<std::string, int> splitFace(const std::string& fileOrName) {
    // Only the last '#' splits, so "a#b.ttc#1" gives "a#b.ttc" and face 1. A trailing '#' with
    // nothing after it stays part of the name.
    const size_t hash = fileOrName.rfind('#');
    if (hash == std::string::npos || hash + 1 == fileOrName.size()) return {fileOrName, 0};
    const std::string digits = fileOrName.substr(hash + 1);
    // At most four digits keeps atoi well inside int. "name.ttc#12345" and "name.ttc#2b" are both
    // looked up whole, as file names with face 0.
    if (digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
        return {fileOrName, 0};
    return {fileOrName.substr(0, hash), std::atoi(digits.c_str())};
}

constexpr const char* kNotoFonts[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
};

}  // namespace

FontCache& FontCache::instance() {
    // Never destroyed, like the other engine caches: fonts held by labels may die after it at exit.
    static FontCache* cache = new FontCache();
    return *cache;
}

FontCache::FontCache() {
    // SDL_ttf may already have been started elsewhere; it is then used as it is, and not
    // initialised a second time.
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) logf(LogLevel::Error, "FONT", "cannot start the font library (%s)", TTF_GetError());
    // The first file that exists wins, so the array's order is the order of preference. With none
    // of them installed, fallback_ stays empty and a name that fails gives no font.
    for (const char* noto : kNotoFonts) {
        if (FileUtils::isFileExist(noto)) {
            fallback_ = noto;
            break;
        }
    }
}

// Keyed by the name as it was asked for, so a later failure of the same name is silent even when
// its size or reason differs.
void FontCache::reportOnce(const std::string& fileOrName, const std::string& why) {
    if (!reported_.insert(fileOrName).second) return;
    const std::string instead = fallback_.empty() ? "" : "; using '" + fallback_ + "' instead";
    logf(LogLevel::Error, "FONT", "cannot use '%s' (%s)%s", fileOrName.c_str(), why.c_str(), instead.c_str());
}

// The result can be null: when the library did not start, when the size is below 1, or when
// neither the named font nor the fallback opens.
RefPtr<Font> FontCache::getFont(const std::string& fileOrName, int size, int outline) {
    if (!ready_) return nullptr;
    if (size < 1) {
        reportOnce(fileOrName, "size " + std::to_string(size) + " is below 1");
        return nullptr;
    }
    const auto [file, face] = splitFace(fileOrName);
    const std::string fullPath = FileUtils::fullPathForFilename(file);
    std::string why = "no such file";
    if (!fullPath.empty()) {
        if (RefPtr<Font> font = open(fullPath, face, size, outline, &why)) return font;
    }
    reportOnce(fileOrName, why);
    return fallbackFont(size, outline);
}

RefPtr<Font> FontCache::open(const std::string& fullPath, int face, int size, int outline, std::string* why) {
    // Zero and negative outlines mean the same, so -3 and 0 share one cache entry.
    const int stroke = outline > 0 ? outline : 0;
    const Key key{fullPath, face, size, stroke};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    // A file is checked for damage once, whatever sizes and faces are asked for later. An empty
    // string records that no damage was found.
    auto damage = damaged_.find(fullPath);
    if (damage == damaged_.end()) {
        damage = damaged_.emplace(fullPath, mediacheck::fontDamage(fullPath).value_or("")).first;
    }
    if (!damage->second.empty()) {
        *why = "damaged: " + damage->second;
        return nullptr;
    }
    TTF_Font* opened = TTF_OpenFontIndex(fullPath.c_str(), size, face);
    if (!opened) {
        *why = "face " + std::to_string(face) + ": " + TTF_GetError();
        return nullptr;
    }
    // Text pictures are scaled to the window anyway: light hinting keeps the outlines'
    // shapes and is the quickest to draw.
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    // The outline is a setting of the opened TTF_Font itself, which is why it belongs to the key:
    // a fill and its outline need two fonts.
    if (stroke > 0) TTF_SetFontOutline(opened, stroke);
    auto impl = std::make_unique<Font::Impl>();
    impl->font = opened;
    RefPtr<Font> font = makeRef<Font>(std::move(impl), fullPath, face, size, stroke);
    // The cache keeps a reference of its own beside the caller's; removeUnusedFonts() relies on
    // that count.
    fonts_.emplace(key, font);
    return font;
}

RefPtr<Font> FontCache::fallbackFont(int size, int outline) {
    if (fallback_.empty()) return nullptr;
    const std::string fullPath = FileUtils::fullPathForFilename(fallback_);
    std::string why = "no such file";
    if (!fullPath.empty()) {
        if (RefPtr<Font> font = open(fullPath, 0, size, outline, &why)) return font;
    }
    // The prefix keeps this entry apart from a report on the same path asked for by name, as both
    // share one set.
    if (reported_.insert("fallback:" + fallback_).second) {
        logf(LogLevel::Error, "FONT", "cannot use the fallback font '%s' (%s); such texts stay empty",
             fallback_.c_str(), why.c_str());
    }
    return nullptr;
}

void FontCache::removeUnusedFonts() {
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // A count of 1 means that only the cache still holds the font; erasing the entry destroys
        // it, which closes its TTF_Font.
        if (it->second->referenceCount() == 1) {
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
