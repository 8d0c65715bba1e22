#include "PartCanvas.h"

#include <utility>

#include "character/Catalogue.h"

namespace assetgen::character {
namespace {

// Half sizes in units (even, so pixel sizes are whole) of the canvases anchored at their centre,
// each big enough for the largest item of the type.
struct HalfSize {
    int w;
    int h;
};

HalfSize centredHalfSize(int type) {
    switch (type) {
        case kHair:
            return {310, 476};  // long hair reaches y 160, hats about 1100
        case kEye:
            return {170, 84};
        case kEyebrow:
            return {150, 40};
        case kMouth:
            return {80, 48};
        case kTop:
            return {160, 140};
        case kCoat:
            return {200, 200};
        case kBottom:
            return {170, 124};
        case kWholeBody:
            return {200, 222};
        case kShoes:
            return {110, 118};
        case kBlusher:
            return {204, 184};  // centred at 575, the cheeks lie near 445
        case kAccessory:
            return {304, 640};  // from necklaces to the tips of hats and ears
        case kWing:
            return {470, 300};
        case kBag:
            return {200, 170};
        case kAnimal:
            return {284, 826};  // the hood's ears rise to about 1040
        case kNoble:
            return {280, 700};  // gown hem near the floor, crown above the hair
        case kChristmas:
            return {310, 560};
        case kCorsaly:
            return {304, 640};
        default:
            return {100, 100};
    }
}

}  // namespace

CanvasBounds canvasBounds(int type) {
    const Placement p = placement(type);
    if (type == kBody) return {p.x - 200, p.y, p.x + 200, p.y + 400};
    if (type == kHead) return {p.x - 240, p.y, p.x + 240, p.y + 420};
    const HalfSize half = centredHalfSize(type);
    return {p.x - half.w, p.y - half.h, p.x + half.w, p.y + half.h};
}

PartCanvas::PartCanvas(int type) {
    const CanvasBounds b = canvasBounds(type);
    image_ = Image(static_cast<int>((b.right - b.left) / kUnitsPerPixel),
                   static_cast<int>((b.top - b.bottom) / kUnitsPerPixel));
    cr_ = cairo_create(image_.surface());
    cairo_scale(cr_, 1.0 / kUnitsPerPixel, -1.0 / kUnitsPerPixel);
    cairo_translate(cr_, -b.left, -b.top);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

PartCanvas::~PartCanvas() {
    if (cr_ != nullptr) cairo_destroy(cr_);
}

Image PartCanvas::finish() {
    cairo_destroy(cr_);
    cr_ = nullptr;
    return std::move(image_);
}

}  // namespace assetgen::character
