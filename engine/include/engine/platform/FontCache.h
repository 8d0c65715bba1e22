// Process-wide cache of opened fonts, keyed by file, face, size and outline.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/base/Ref.h"
#include "engine/platform/Font.h"

namespace engine {

class FontCache {
public:
    static FontCache& instance();

    // The font `fileOrName` (a full path, or a resource name looked up in the search
    // paths) at `size` pixels, stroked by `outline` pixels when > 0. A name ending in
    // "#N" picks face N (from 0) of a collection (.ttc); without it face 0 is used.
    // When the file is missing, damaged (cut short), not a font or has no such face,
    // the fallback font is used instead, so that texts never vanish: logged once per
    // file name. Null when the size is below 1, or when the fallback font cannot be
    // used either.
    RefPtr<Font> getFont(const std::string& fileOrName, int size, int outline = 0);

    // The font used in place of one that cannot be used (face 0 of it). By default
    // the first of the system's Noto fonts that exists (Noto Sans CJK, which covers
    // Hangul, kana, Han and Latin, then Noto Sans); empty turns the fallback off.
    void setFallbackFont(const std::string& fileOrName) { fallback_ = fileOrName; }
    const std::string& getFallbackFont() const { return fallback_; }

    size_t count() const { return fonts_.size(); }
    // Closes the fonts that nothing but the cache holds.
    void removeUnusedFonts();

private:
    using Key = std::tuple<std::string, int, int, int>;  // full path, face, size, outline

    FontCache();
    void reportOnce(const std::string& fileOrName, const std::string& why);
    // Opens `fullPath` (checked once for damage); null with `*why` set when it cannot be used.
    RefPtr<Font> open(const std::string& fullPath, int face, int size, int outline, std::string* why);
    RefPtr<Font> fallbackFont(int size, int outline);

    bool ready_ = false;
    std::map<Key, RefPtr<Font>> fonts_;
    std::set<std::string> reported_;
    std::map<std::string, std::string> damaged_;  // full path -> why, checked once per file
    std::string fallback_;
};

}  // namespace engine
