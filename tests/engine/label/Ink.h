// Reading text out of screenshots: which pixels hold ink, and where.
#pragma once

#include <algorithm>
#include <functional>

#include "engine/math/Rect.h"
#include "engine/platform/Image.h"

namespace testing_support {

// Pixel columns and rows (y up, design units) of the pixels that pass `isInk`; empty when none do.
struct InkBox {
    int count = 0;
    int minX = 0, maxX = -1, minY = 0, maxY = -1;
    bool empty() const { return count == 0; }
    float midX() const { return (minX + maxX) / 2.0f; }
    float midY() const { return (minY + maxY) / 2.0f; }
};

inline InkBox findInk(const engine::Image& shot, const engine::Rect& area,
                      const std::function<bool(engine::Color4B)>& isInk) {
    InkBox box;
    const int x0 = std::max(0, static_cast<int>(area.minX())),
              x1 = std::min(shot.width(), static_cast<int>(area.maxX()));
    const int y0 = std::max(0, static_cast<int>(area.minY())),
              y1 = std::min(shot.height(), static_cast<int>(area.maxY()));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!isInk(shot.at(x, shot.height() - 1 - y))) continue;
            if (box.count == 0) {
                box.minX = box.maxX = x;
                box.minY = box.maxY = y;
            }
            ++box.count;
            box.minX = std::min(box.minX, x);
            box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
        }
    }
    return box;
}

// Anything brighter than the black the screenshots are taken on.
inline bool anyInk(engine::Color4B c) { return c.r + c.g + c.b > 96; }

}  // namespace testing_support
