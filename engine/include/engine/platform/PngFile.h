// PNG encoding of in-memory pictures and PNG files that are replaced whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Image.h"

namespace engine {

// The row filter every row is encoded with; Adaptive lets the encoder pick one per row.
enum class PngFilter { None, Sub, Up, Paeth, Adaptive };

struct PngOptions {
    // Without alpha the fourth byte of each pixel is dropped: a picture read from a
    // render target then shows as it would on black.
    bool withAlpha = false;
    // zlib level, 0 (stored) to 9 (smallest). Level 3 with the sub filter encodes a full
    // captured frame about three times faster than libpng's usual level 6 with adaptive
    // filters, for a file about a third larger (bench_capture_bench).
    int zlibLevel = 3;
    PngFilter filter = PngFilter::Sub;
};

// The PNG bytes of `image` (8 bits per channel, RGB or RGBA). Nothing, with one log
// line, for an empty picture or when the encoder fails.
std::optional<std::vector<uint8_t>> encodePng(const Image& image, const PngOptions& options = {});

// Encodes `image` and writes it to `path` (a full path) through a temporary file in the
// same folder that is flushed to disk and renamed over `path`: a reader finds the old
// file or the new one, never part of one. On failure (logged once, with the path) the
// old file is left as it was and no temporary file remains. Safe from any thread.
[[nodiscard]] bool writePngFile(const Image& image, const std::string& path, const PngOptions& options = {});

}  // namespace engine
