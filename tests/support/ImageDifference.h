// How far two pictures are apart: the largest difference of one colour channel, alpha left out (screenshots
// are opaque; what differs in a blend shows in the colours).
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/platform/Image.h"

namespace testing_support {

inline int colourDifference(engine::Color4B a, engine::Color4B b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Over the pixels both pictures have.
inline int largestColourDifference(const engine::Image& a, const engine::Image& b) {
    int largest = 0;
    const int width = std::min(a.width(), b.width()), height = std::min(a.height(), b.height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) largest = std::max(largest, colourDifference(a.at(x, y), b.at(x, y)));
    }
    return largest;
}

}  // namespace testing_support
