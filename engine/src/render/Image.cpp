// Pixel access of in-memory pictures; decoding and encoding live with the platform code.
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Negative sizes become 0. The size is computed in size_t, and pixels_ relies on width_ and
// height_ being initialised before it.
Image::Image(int width, int height, Color4B fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_ * 4) {
    // The pixels start transparent black.
    if (fill != Color4B(0, 0, 0, 0)) fillRect(0, 0, width_, height_, fill);
}

// Rows follow each other without padding, four bytes a pixel in the order r, g, b, a. In a picture
// 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
Color4B Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Color4B color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

// The pixels are overwritten, alpha included, not blended. The rectangle is cut to the picture: x
// = -2 with w = 5 fills columns 0 to 2.
void Image::fillRect(int x, int y, int w, int h, Color4B color) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    const uint8_t pattern[4] = {color.r, color.g, color.b, color.a};
    for (int row = y0; row < y1; ++row) {
        uint8_t* p = &pixels_[(static_cast<size_t>(row) * width_ + x0) * 4];
        for (int col = x0; col < x1; ++col, p += 4) std::memcpy(p, pattern, 4);
    }
}

}  // namespace engine
