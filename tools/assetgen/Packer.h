// Packs rectangles (no rotation) into one bin of the smallest area found, at most maxSide on each side.
#pragma once

#include <optional>
#include <vector>

namespace assetgen {

struct PackSize {
    int w = 0;
    int h = 0;
};

struct PackPlacement {
    int x = 0;
    int y = 0;
};

struct PackResult {
    int width = 0;  // bin size actually used
    int height = 0;
    std::vector<PackPlacement> placements;  // same order as the input sizes
};

// Rectangles keep `padding` pixels of space between each other (not at the bin border).
// Returns nothing when they cannot all fit in maxSide x maxSide.
std::optional<PackResult> packRects(const std::vector<PackSize>& sizes, int maxSide, int padding);

}  // namespace assetgen
