// Plain and two-state pictures.
#include "interface/Picture.h"

#include <cstdint>

#include "FileWrite.h"

namespace assetgen::ui {

// The context is destroyed and the surface flushed before the return, so all drawing has reached
// the pixels that the caller reads or writes out.
Image paint(int w, int h, const Painter& draw) {
    Image image(w, h);
    cairo_t* cr = cairo_create(image.surface());
    draw(cr, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(image.surface());
    return image;
}

void writePicture(const std::filesystem::path& root, const std::string& relative, int w, int h,
                  const Painter& draw) {
    writePng(root / relative, paint(w, h, draw));
}

Image pressedOf(const Image& normal) {
    Image pressed(normal.width(), normal.height());
    cairo_t* cr = cairo_create(pressed.surface());
    // The offset pushes the last kPressShift rows off the canvas; writeButton keeps the face out
    // of those rows, so nothing of it is cut.
    cairo_set_source_surface(cr, normal.surface(), 0, kPressShift);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(pressed.surface());
    // Premultiplied pixels: scaling the three colour bytes keeps the alpha and darkens by a third.
    unsigned char* data = cairo_image_surface_get_data(pressed.surface());
    // Rows are stepped in bytes, as a stride may exceed four bytes per pixel times the width.
    const int stride = cairo_image_surface_get_stride(pressed.surface());
    for (int y = 0; y < pressed.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < pressed.width(); ++x) {
            const uint32_t p = row[x];
            // Whole-number division rounds down: 250 becomes 166.
            const uint32_t r = ((p >> 16) & 0xff) * 2 / 3, g = ((p >> 8) & 0xff) * 2 / 3,
                           b = (p & 0xff) * 2 / 3;
            row[x] = (p & 0xff000000u) | r << 16 | g << 8 | b;
        }
    }
    // Tells cairo that the pixels were changed directly, before it uses the surface again.
    cairo_surface_mark_dirty(pressed.surface());
    return pressed;
}

void writeButton(const std::filesystem::path& root, const std::string& normal, const std::string& pressed,
                 int w, int h, const Painter& draw) {
    // The painter gets the face height, not the canvas height: a 150 x 150 button is drawn in the
    // upper 150 of 154 rows.
    const Image face = paint(w, h + kPressShift, [&](cairo_t* cr, double, double) { draw(cr, w, h); });
    writePng(root / normal, face);
    writePng(root / pressed, pressedOf(face));
}

void writeButton(const std::filesystem::path& root, const std::string& name, int w, int h,
                 const Painter& draw) {
    writeButton(root, name + ".png", name + "_prs.png", w, h, draw);
}

}  // namespace assetgen::ui
