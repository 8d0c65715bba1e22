// A move-only owner of a cairo ARGB32 image surface (premultiplied alpha).
#pragma once

#include <cairo.h>

namespace assetgen {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class Image {
public:
    Image() = default;
    // A fully transparent image of w x h pixels.
    Image(int w, int h);
    // Takes over a surface reference; the surface must be an ARGB32 image surface.
    explicit Image(cairo_surface_t* adopted);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    cairo_surface_t* surface() const { return surface_; }
    int width() const;
    int height() const;
    bool empty() const { return surface_ == nullptr; }

    // The smallest rectangle holding every pixel with non-zero alpha; w == 0 when none.
    PixelRect opaqueBounds() const;
    // A new image holding a copy of the rectangle (which must lie inside this image).
    Image crop(const PixelRect& rect) const;

private:
    cairo_surface_t* surface_ = nullptr;
};

}  // namespace assetgen
