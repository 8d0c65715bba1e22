// Process-wide cache of opened fonts, keyed by file, face, size and outline.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/base/Ref.h"
#include "engine/ui/Font.h"

namespace engine {

class FontCache {
public:
    static FontCache& instance();

    // The font `fileOrName` (a full path, or a resource name looked up in the search
    // paths) at `size` pixels, stroked by `outline` pixels when > 0. A name ending in
    // "#N" picks face N (from 0) of a collection (.ttc); without it face 0 is used.
    // Null when the file is missing, is not a font, has no such face or the size is
    // below 1: logged once per file name, tried again on the next call.
    RefPtr<Font> getFont(const std::string& fileOrName, int size, int outline = 0);

    size_t count() const { return fonts_.size(); }
    // Closes the fonts that nothing but the cache holds.
    void removeUnusedFonts();

private:
    using Key = std::tuple<std::string, int, int, int>;  // full path, face, size, outline

    FontCache();
    void reportOnce(const std::string& fileOrName, const std::string& why);

    bool ready_ = false;
    std::map<Key, RefPtr<Font>> fonts_;
    std::set<std::string> reported_;
};

}  // namespace engine
