/*
 * Owns one cairo surface and gives direct access to its pixels for measuring and copying. A null
 * surface marks the empty state, left by default construction or by moving from an image. The
 * pixel methods read cairo's memory directly, so they flush pending drawing before reading, and
 * crop reports its writes back afterwards.
 */
#include "Image.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace assetgen {

Image::Image(int w, int h) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {
    // Cairo reports failure through an error surface, not a null pointer. The destructor does not
    // run when a constructor throws, so the surface is released here.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw std::runtime_error("cannot create a " + std::to_string(w) + "x" + std::to_string(h) + " image");
    }
}

Image::Image(cairo_surface_t* adopted) : surface_(adopted) {}

Image::Image(Image&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

Image& Image::operator=(Image&& other) noexcept {
    // Without this test, moving an image onto itself would destroy the surface it is about to
    // keep.
    if (this != &other) {
        if (surface_ != nullptr) cairo_surface_destroy(surface_);
        surface_ = std::exchange(other.surface_, nullptr);
    }
    return *this;
}

Image::~Image() {
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

int Image::width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }

int Image::height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

PixelRect Image::opaqueBounds() const {
    if (surface_ == nullptr) return {};
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const int w = width();
    const int h = height();
    // The minimums start past the far edge and the maximums at -1, so the first opaque pixel
    // replaces all four, and a maxX still at -1 means none was found.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        int first = -1;
        for (int x = 0; x < w; ++x) {
            // ARGB32 pixels are native-endian 32-bit values with alpha in the top byte, so the
            // shift works on either byte order.
            if ((row[x] >> 24) != 0) {
                first = x;
                break;
            }
        }
        if (first < 0) continue;
        int last = first;
        // Scans inwards from the right and stops at first, so the interior of a wide row is not
        // read. A row with one opaque pixel keeps last equal to first.
        for (int x = w - 1; x > first; --x) {
            if ((row[x] >> 24) != 0) {
                last = x;
                break;
            }
        }
        if (first < minX) minX = first;
        if (last > maxX) maxX = last;
        if (minY > y) minY = y;
        maxY = y;
    }
    if (maxX < 0) return {};
    // The maximums are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Image Image::crop(const PixelRect& rect) const {
    Image out(rect.w, rect.h);
    cairo_surface_flush(surface_);
    const unsigned char* src = cairo_image_surface_get_data(surface_);
    const int srcStride = cairo_image_surface_get_stride(surface_);
    unsigned char* dst = cairo_image_surface_get_data(out.surface_);
    const int dstStride = cairo_image_surface_get_stride(out.surface_);
    for (int y = 0; y < rect.h; ++y) {
        // Copies row by row because the two strides can differ. Pixels take 4 bytes, so a
        // rectangle at x = 2 starts 8 bytes into the source row. Nothing is range-checked here.
        std::memcpy(dst + static_cast<ptrdiff_t>(y) * dstStride,
                    src + static_cast<ptrdiff_t>(rect.y + y) * srcStride + static_cast<ptrdiff_t>(rect.x) * 4,
                    static_cast<size_t>(rect.w) * 4);
    }
    // Tells cairo that the pixels changed outside its own drawing calls, so it discards anything
    // cached.
    cairo_surface_mark_dirty(out.surface_);
    return out;
}

}  // namespace assetgen
