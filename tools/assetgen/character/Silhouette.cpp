/*
 * Keeps copies of cairo paths, which the object owns until its destructor frees them, and replays
 * them in two passes to paint their union.
 */
#include "character/Silhouette.h"

#include "Draw.h"

namespace assetgen::character {

Silhouette::~Silhouette() {
    for (cairo_path_t* p : paths_) cairo_path_destroy(p);
}

void Silhouette::add() {
    paths_.push_back(cairo_copy_path(cr_));
    cairo_new_path(cr_);
}

void Silhouette::paint(cairo_pattern_t* fill, const Rgb& outline, double width) const {
    cairo_save(cr_);
    draw::setColor(cr_, outline);
    cairo_set_line_width(cr_, 2 * width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    // Finish the strokes before the first fill, otherwise a later shape's outline would cross an
    // earlier fill. With a width of 3 the stroke is 6 wide and its outer 3 units remain.
    for (cairo_path_t* p : paths_) {
        cairo_new_path(cr_);
        cairo_append_path(cr_, p);
        cairo_stroke(cr_);
    }
    cairo_set_source(cr_, fill);
    for (cairo_path_t* p : paths_) {
        cairo_new_path(cr_);
        cairo_append_path(cr_, p);
        cairo_fill(cr_);
    }
    cairo_restore(cr_);
}

void Silhouette::paint(const Rgb& fill, const Rgb& outline, double width) const {
    cairo_pattern_t* solid = cairo_pattern_create_rgb(fill.r, fill.g, fill.b);
    paint(solid, outline, width);
    cairo_pattern_destroy(solid);
}

}  // namespace assetgen::character
