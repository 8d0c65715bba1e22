// Pixel access of in-memory pictures; decoding and encoding live with the platform code.
#include "engine/platform/Image.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

// Holds pictures as one block of four bytes per pixel, read and written by coordinate. Each
// picture pairs a raw pixel pointer with an owner that carries its own deleter: pixels allocated
// here end with delete[], while a picture built on a given buffer takes over the owner that came
// with it. Zero bytes give a null pointer, which the zero fill and the copy test for before
// touching memory.
Image::Owner Image::allocate(size_t bytes, uint8_t*& pixels) {
    // Left unset: every caller writes all of them at once.
    pixels = bytes ? new uint8_t[bytes] : nullptr;
    return Owner(pixels, [](void* p) { delete[] static_cast<uint8_t*>(p); });
}

Image::Image(int width, int height, uint8_t* pixels, Owner owner)
    : width_(width), height_(height), pixels_(pixels), owner_(std::move(owner)) {}

Image::Image(int width, int height, Color4B fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    owner_ = allocate(byteSize(), pixels_);
    if (fill == Color4B(0, 0, 0, 0)) {
        if (pixels_) std::memset(pixels_, 0, byteSize());
    } else {
        fillRect(0, 0, width_, height_, fill);
    }
}

Image::Image(const Image& other) : width_(other.width_), height_(other.height_) {
    owner_ = allocate(byteSize(), pixels_);
    if (pixels_) std::memcpy(pixels_, other.pixels_, byteSize());
}

// Leaves the source as a 0 by 0 picture without pixels, so its bounds checks turn away every
// coordinate.
Image::Image(Image&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::exchange(other.pixels_, nullptr)),
      owner_(std::move(other.owner_)) {}

Image& Image::operator=(Image&& other) noexcept {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::exchange(other.pixels_, nullptr);
    owner_ = std::move(other.owner_);
    return *this;
}

Image& Image::operator=(const Image& other) {
    // The copy is complete before the old pixels are let go, so a failed allocation leaves this
    // picture as it was.
    if (this != &other) *this = Image(other);
    return *this;
}

Color4B Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[offsetOf(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Color4B color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[offsetOf(x, y)];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Image::fillRect(int x, int y, int w, int h, Color4B color) {
    // Clips to the picture: x -2 with w 5 covers columns 0 to 2, and a rectangle wholly outside
    // writes nothing.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    const uint8_t pattern[4] = {color.r, color.g, color.b, color.a};
    for (int row = y0; row < y1; ++row) {
        uint8_t* p = &pixels_[offsetOf(x0, row)];
        for (int col = x0; col < x1; ++col, p += 4) std::memcpy(p, pattern, 4);
    }
}

}  // namespace engine
