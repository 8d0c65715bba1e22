/*
 * Copies a picture and scales the colour bytes of each 32-bit pixel in place, leaving alpha in the
 * top byte alone.
 */
#include "character/Tinting.h"

#include <cstddef>
#include <cstdint>

namespace assetgen::character {

Image tinted(const Image& picture, const Rgb& tint) {
    Image out = picture.crop({0, 0, picture.width(), picture.height()});
    // Cairo requires a flush before direct pixel access and mark_dirty after it.
    cairo_surface_flush(out.surface());
    unsigned char* data = cairo_image_surface_get_data(out.surface());
    const int stride = cairo_image_surface_get_stride(out.surface());
    const auto channel = [](double v) { return static_cast<uint32_t>(v * 255 + 0.5); };
    const uint32_t mr = channel(tint.r);
    const uint32_t mg = channel(tint.g);
    const uint32_t mb = channel(tint.b);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < out.width(); ++x) {
            const uint32_t p = row[x];
            // Integer division truncates: a tint of 0.5 becomes 128, and 200 * 128 / 255 gives
            // 100. With a tint of at most 1, colours never exceed their premultiplied alpha.
            const uint32_t r = ((p >> 16) & 0xff) * mr / 255;
            const uint32_t g = ((p >> 8) & 0xff) * mg / 255;
            const uint32_t b = (p & 0xff) * mb / 255;
            row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(out.surface());
    return out;
}

}  // namespace assetgen::character
