/*
 * Draws a part at full size, puts its tinted skin layer behind it, then fits the visible pixels
 * into the centre of a square. Types whose item 0 means nothing get a crossed circle instead.
 */
#include "character/Thumbnail.h"

#include <algorithm>

#include "Draw.h"
#include "character/Catalogue.h"
#include "character/Parts.h"
#include "character/Tinting.h"

namespace assetgen::character {
namespace {

constexpr double kMargin = 8;
constexpr double kMaxScale = 1.6;  // small items (earrings, glasses) are shown larger than life
const Rgb kDefaultSkin = Rgb::bytes(254, 233, 228);

Image nothingSign() {
    Image image(kThumbnailSize, kThumbnailSize);
    cairo_t* cr = cairo_create(image.surface());
    const double c = kThumbnailSize / 2.0;
    cairo_arc(cr, c, c, 46, 0, 6.2832);
    // Moving first starts a new subpath, so no line joins the circle to the slash.
    cairo_move_to(cr, c - 32, c + 32);
    cairo_line_to(cr, c + 32, c - 32);
    draw::setColor(cr, palette::kTextGreyLight, 0.55);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_destroy(cr);
    return image;
}

}  // namespace

Image drawThumbnail(int type, int item) {
    if (itemZeroIsNothing(type) && item == 0) return nothingSign();
    PartPictures pictures = drawPart(type, item);
    // The item as worn: the skin layer behind, tinted with the default skin.
    Image worn(pictures.part.width(), pictures.part.height());
    cairo_t* cr = cairo_create(worn.surface());
    if (!pictures.skin.empty()) {
        const Image skin = tinted(pictures.skin, kDefaultSkin);
        cairo_set_source_surface(cr, skin.surface(), 0, 0);
        cairo_paint(cr);
    }
    cairo_set_source_surface(cr, pictures.part.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);

    const PixelRect box = worn.opaqueBounds();
    Image thumb(kThumbnailSize, kThumbnailSize);
    // Nothing visible leaves no box to fit, so the thumbnail stays unpainted.
    if (box.w == 0) return thumb;
    const double room = kThumbnailSize - 2 * kMargin;
    // The room is 160 - 16 = 144. A longer side of 300 gives a scale of 0.48, while 60 would give
    // 2.4 and is held at 1.6.
    const double scale = std::min(kMaxScale, room / std::max(box.w, box.h));
    cr = cairo_create(thumb.surface());
    cairo_translate(cr, kThumbnailSize / 2.0, kThumbnailSize / 2.0);
    cairo_scale(cr, scale, scale);
    // Cairo applies the latest transform first: the box centre moves to the origin, is scaled
    // there, then lands mid-thumbnail.
    cairo_translate(cr, -(box.x + box.w / 2.0), -(box.y + box.h / 2.0));
    cairo_set_source_surface(cr, worn.surface(), 0, 0);
    // The filter belongs to the source pattern, so it must follow the call that sets the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    return thumb;
}

}  // namespace assetgen::character
