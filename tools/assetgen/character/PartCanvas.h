// The fixed source canvas of each part type, drawn in the character's own units.
//
// User space of the canvas is the character's space: origin at the feet centre, y up, and one
// pixel per two units (part sprites are shown at scale 2). Every canvas is placed around its
// type's placement point the way the renderer anchors the sprite, so that the trimmed frame,
// put back with its source size and offset, lands exactly where it was drawn.
#pragma once

#include <cairo.h>

#include "Image.h"

namespace assetgen::character {

inline constexpr double kUnitsPerPixel = 2.0;

// The canvas rectangle of a type in character units.
struct CanvasBounds {
    double left;
    double bottom;
    double right;
    double top;
};
CanvasBounds canvasBounds(int type);

class PartCanvas {
public:
    explicit PartCanvas(int type);
    PartCanvas(const PartCanvas&) = delete;
    PartCanvas& operator=(const PartCanvas&) = delete;
    ~PartCanvas();

    cairo_t* cr() const { return cr_; }
    // Ends drawing and hands over the picture.
    Image finish();

private:
    Image image_;
    cairo_t* cr_ = nullptr;
};

}  // namespace assetgen::character
