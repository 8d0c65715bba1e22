// Several closed shapes painted as one: a single outline around their union, no seams inside.
#pragma once

#include <cairo.h>

#include <vector>

#include "Rgb.h"

namespace assetgen::character {

class Silhouette {
public:
    explicit Silhouette(cairo_t* cr) : cr_(cr) {}
    Silhouette(const Silhouette&) = delete;
    Silhouette& operator=(const Silhouette&) = delete;
    ~Silhouette();

    // Takes the context's current path as one more shape and clears it.
    void add();
    bool empty() const { return paths_.empty(); }

    // Strokes every shape with twice the width, then fills every shape with `fill` (a cairo
    // pattern, or a plain colour below), so that only the union's border keeps its outline.
    void paint(cairo_pattern_t* fill, const Rgb& outline, double width) const;
    void paint(const Rgb& fill, const Rgb& outline, double width) const;

private:
    cairo_t* cr_;
    std::vector<cairo_path_t*> paths_;
};

}  // namespace assetgen::character
