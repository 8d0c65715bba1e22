// Width and height from a PNG file's header, for tests that check pictures a run wrote.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "support/TextFiles.h"

namespace testing_support {

// 0 x 0 when the file is missing or not a PNG.
inline std::pair<uint32_t, uint32_t> pngSize(const std::string& path) {
    const std::string png = readTextFile(path);
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    const auto be32 = [&png](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

}  // namespace testing_support
