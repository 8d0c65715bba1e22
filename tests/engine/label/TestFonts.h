// Font files for text tests: the generated CJK font when resources were built, else the system's Noto CJK.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// Hangul, kana and Han ideographs in one font. The system collection's face 0 is its Japanese cut.
inline std::string cjkFont() {
    const std::string generated = LUNADEX_RESOURCE_DIR "/fonts/BMJUA_otf.otf";
    if (std::filesystem::exists(generated)) return generated;
    return "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
}

// The system CJK collection itself, for face selection.
inline const char* kCjkCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// A TrueType font with Latin letters only.
inline const char* kLatinFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

}  // namespace testing_support
