// The floor of PNG encoding: libpng called directly on RGBA rows, with nothing of the engine around it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/PngFile.h"

namespace bench_support {

// The PNG bytes of `width` x `height` RGBA pixels (top row first) with the zlib level, row filter and
// alpha choice of `options` (without alpha the fourth byte of each pixel is dropped), as the engine's
// encoder is asked for them. Empty when libpng fails.
std::vector<uint8_t> encodeWithLibpng(const uint8_t* rgba, int width, int height,
                                      const engine::PngOptions& options);

}  // namespace bench_support
