// Tops: a bodice with a neckline, sleeves of some length, a hem, a fabric and one detail.
#include <cmath>

#include "Draw.h"
#include "Rng.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Colors.h"
#include "character/Garment.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"
#include "character/TopDetails.h"

namespace assetgen::character {
namespace {

namespace g = garment;

enum class Sleeve { None, Short, Elbow, Long, Puff, Bell };
// Used as a digit base in topLook, so it must match the number of sleeve kinds.
constexpr int kSleeveCount = 6;

struct TopLook {
    g::Bodice bodice;
    Sleeve sleeve = Sleeve::Short;
    g::Fabric fabric;
    Rgb trim = palette::kWhite;
    TopDetail detail = TopDetail::None;
    bool featured = false;
};

// Item 0 is the plain off-white top with short sleeves. Other items mix a fixed pattern for the
// cut with seeded draws for the rest, whose order must stay the same to keep existing items
// unchanged.
TopLook topLook(int item) {
    TopLook t;
    t.fabric.base = Rgb::bytes(250, 250, 252);
    if (item == 0) return t;
    Rng rng(Rng::seedOf({kTop, static_cast<uint64_t>(item)}));
    constexpr double kHems[] = {212, 252, 186, 200};
    // k packs three choices: neckline as the lowest digit, sleeve next, hem on top. Since 29
    // shares no factor with 24, combinations repeat only after the full product, unless the
    // neckline count is a multiple of 29.
    const int k = (item * 29 + 3) % (g::kNecklineCount * kSleeveCount * 4);
    t.bodice.neck = static_cast<g::Neckline>(k % g::kNecklineCount);
    t.sleeve = static_cast<Sleeve>((k / g::kNecklineCount) % kSleeveCount);
    t.bodice.hemY = kHems[(k / (g::kNecklineCount * kSleeveCount)) % 4];
    // Of the four hems only 186 is below 200 and flares. The draw is skipped for the others, so
    // the later draws start from a different point there.
    t.bodice.flare = t.bodice.hemY < 200 ? rng.uniform(6, 18) : 0;
    t.fabric = g::pickFabric(rng);
    t.trim = colors::contrast(rng, t.fabric.base);
    t.detail = static_cast<TopDetail>(rng.below(kTopDetailCount));
    t.featured = isFeatured(kTop, item);
    if (t.featured) {
        t.trim = palette::kGold;
        // A featured top is never left without a detail.
        if (t.detail == TopDetail::None) t.detail = TopDetail::Bow;
    }
    return t;
}

void sleeves(cairo_t* cr, const TopLook& t, double inflate) {
    for (const int side : {-1, 1}) {
        switch (t.sleeve) {
            case Sleeve::None:
                break;
            case Sleeve::Short:
                g::sleevePath(cr, side, 0.32, inflate + 2, 3);
                break;
            case Sleeve::Elbow:
                g::sleevePath(cr, side, 0.6, inflate + 1, 2);
                break;
            case Sleeve::Long:
                g::sleevePath(cr, side, 0.97, inflate, 1);
                break;
            case Sleeve::Puff:
                g::puffPath(cr, side, 1.1);
                break;
            case Sleeve::Bell:
                g::sleevePath(cr, side, 0.92, inflate, 14);
                break;
        }
        // Without a sleeve there is no path to paint. Each arm is painted before the next path is
        // built.
        if (t.sleeve != Sleeve::None) g::paint(cr, t.fabric);
    }
}

}  // namespace

PartPictures drawTop(int item) {
    const TopLook t = topLook(item);
    PartCanvas canvas(kTop);
    cairo_t* cr = canvas.cr();
    // Sleeves come first so that the bodice covers their shoulder ends; the detail then goes on
    // the finished cloth.
    sleeves(cr, t, t.bodice.inflate);
    g::bodicePath(cr, t.bodice);
    g::paint(cr, t.fabric);
    paintTopDetail(cr, t.detail, t.bodice, t.fabric, t.trim, t.featured, static_cast<unsigned>(item));
    if (t.featured) draw::sparkles(cr, -90, 200, 180, 130, 4, static_cast<unsigned>(item), 12);
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character
