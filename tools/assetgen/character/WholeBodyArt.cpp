// Whole-body clothes: dresses, jumpsuits, overalls, pinafores, kimonos and uniforms. Items with a
// skin layer leave arms or shoulders bare and carry that skin in their layer.
#include "Draw.h"
#include "Rng.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Colors.h"
#include "character/Dress.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"

namespace assetgen::character {
namespace {

namespace g = garment;

// The order matters: wholeLook casts a number from 0 to 7 to this type, so a reordering gives
// existing items other clothes.
enum class OnePiece { Dress, Jumpsuit, Overalls, Pinafore, Kimono, Uniform, Maid, Pajamas };
constexpr int kOnePieceCount = 8;

struct WholeLook {
    OnePiece kind = OnePiece::Dress;
    DressLook dress;
};

// Builds the look in layers: random choices common to the kinds, then the settings that make up
// the kind, then the sleeve and neckline rules for skin, and last the featured trim. Later layers
// overwrite earlier ones, so their order is part of the result, as is the order of the draws.
WholeLook wholeLook(int item) {
    WholeLook w;
    Rng rng(Rng::seedOf({kWholeBody, static_cast<uint64_t>(item)}));
    const bool bare = hasSkinLayer(kWholeBody, item);
    // 5 and 8 share no factor, so each block of 8 items covers the 8 kinds, shifted by one per
    // block. Item 1 gives 5 (Uniform), and item 9 gives 45 + 1 = 46, where 46 % 8 = 6 (Maid).
    w.kind = static_cast<OnePiece>((item * 5 + item / kOnePieceCount) % kOnePieceCount);
    DressLook& d = w.dress;
    d.top = g::pickFabric(rng, 0.35);
    d.bottom = rng.chance(0.6) ? d.top : g::pickFabric(rng, 0.5);
    d.trim = colors::contrast(rng, d.top.base);
    d.featured = isFeatured(kWholeBody, item);
    d.bodice.hemY = 230;
    d.bodice.neck = static_cast<g::Neckline>(rng.below(g::kNecklineCount));
    d.skirt.waistY = 238;
    d.skirt.inflate = 6;
    d.skirt.shape = static_cast<g::SkirtShape>(rng.below(g::kSkirtShapeCount));
    d.skirt.hem = static_cast<g::Hem>(rng.below(g::kHemCount));
    // The bound of 4 must match the length of the list, since the index is not checked.
    d.skirt.hemY = std::vector<double>{140, 110, 84, 56}[static_cast<size_t>(rng.below(4))];
    d.skirt.hemHalf = rng.uniform(100, 150);
    d.sleeve = static_cast<SleeveKind>(rng.below(kSleeveKindCount));
    d.detail = static_cast<TopDetail>(rng.below(kTopDetailCount));
    d.belt = rng.chance(0.35);
    d.lace = rng.chance(0.25);
    switch (w.kind) {
        case OnePiece::Dress:
            break;
        case OnePiece::Jumpsuit:
            d.trousers = true;
            d.legEnd = rng.uniform(60, 150);
            d.legFlare = rng.uniform(0, 14);
            // Copying the top's fabric makes both halves one cloth, replacing a separate bottom
            // drawn above.
            d.bottom = d.top;
            break;
        // Both kinds go through paintOveralls; `trousers` decides there between legs and a skirt.
        case OnePiece::Overalls:
        case OnePiece::Pinafore:
            d.trousers = w.kind == OnePiece::Overalls;
            d.legEnd = rng.chance(0.5) ? 150 : 66;
            d.bodice.neck = g::Neckline::Round;
            d.detail = TopDetail::None;
            d.skirt.hemY = 120;
            break;
        case OnePiece::Kimono:
            d.sleeve = SleeveKind::Bell;
            d.bodice.neck = g::Neckline::V;
            d.belt = true;
            d.skirt.shape = g::SkirtShape::Pencil;
            d.skirt.hemY = 60;
            d.detail = TopDetail::None;
            d.top.pattern = rng.chance(0.5) ? draw::Pattern::Flowers : draw::Pattern::Zigzag;
            // The copy must follow the pattern change, or the lower half would keep the old
            // pattern.
            d.bottom = d.top;
            break;
        case OnePiece::Uniform:
            d.detail = rng.chance(0.5) ? TopDetail::Sailor : TopDetail::Tie;
            d.skirt.shape = g::SkirtShape::ALine;
            d.skirt.hem = g::Hem::Straight;
            // Just the pattern is replaced, so the skirt keeps the colours it drew earlier.
            d.bottom.pattern = rng.chance(0.5) ? draw::Pattern::Plaid : draw::Pattern::None;
            break;
        case OnePiece::Maid:
            d.apron = true;
            d.lace = true;
            d.top.base = Rgb::bytes(60, 60, 72);
            d.top.pattern = draw::Pattern::None;
            d.bottom = d.top;
            d.detail = TopDetail::Bow;
            break;
        case OnePiece::Pajamas:
            d.trousers = true;
            d.legEnd = 64;
            d.sleeve = SleeveKind::Long;
            d.top.pattern = rng.chance(0.5) ? draw::Pattern::Stars : draw::Pattern::Dots;
            d.bottom = d.top;
            d.detail = TopDetail::Buttons;
            d.bodice.hemY = 200;
            break;
    }
    // Running after the switch lets this shorten sleeves set by a kind, such as the kimono's bell
    // or the pajamas' long ones. Without a skin layer the opposite holds: a sleeveless look gets
    // puff sleeves.
    if (bare) {
        // Bare arms and shoulders are what the skin layer shows.
        if (d.sleeve == SleeveKind::Long || d.sleeve == SleeveKind::Bell) d.sleeve = SleeveKind::Short;
        if (rng.chance(0.5)) d.bodice.neck = g::Neckline::OffShoulder;
    } else if (d.sleeve == SleeveKind::None) {
        d.sleeve = SleeveKind::Puff;
    }
    if (d.featured) {
        d.trim = palette::kGold;
        d.lace = true;
    }
    return w;
}

// The straps and bib of overalls and pinafores, over a shirt.
void paintOveralls(cairo_t* cr, const WholeLook& w) {
    const DressLook& d = w.dress;
    // The shirt is a copy of the look with the lower part, belt, lace and featured extras switched
    // off or cut short. It keeps the chosen sleeves and neckline, so these show around the bib.
    DressLook shirt = d;
    shirt.trousers = false;
    shirt.skirt.hemY = 200;
    shirt.skirt.hemHalf = 70;
    shirt.top = g::Fabric{palette::kWhite, palette::kWhite, draw::Pattern::None, 20, 0};
    shirt.detail = TopDetail::Collar;
    shirt.belt = false;
    shirt.lace = false;
    shirt.featured = false;
    shirt.bodice.hemY = 200;
    paintDress(cr, shirt, 0);
    // Either branch only builds a path; the shared paint call after it fills legs or skirt with
    // the bottom fabric.
    if (d.trousers) {
        g::trousersPath(cr, 236, d.legEnd, 7, 4);
    } else {
        g::Skirt s = d.skirt;
        s.shape = g::SkirtShape::ALine;
        g::skirtPath(cr, s);
    }
    g::paint(cr, d.bottom);
    // The bib spans 226 to 296, so its lower end overlaps the waist at about 236 and leaves no
    // gap.
    draw::roundedRect(cr, -48, 226, 96, 70, 10);
    g::paint(cr, d.bottom);
    for (const int s : {-1, 1}) {
        cairo_move_to(cr, s * 40.0, 290);
        // Straps start at 290, inside the bib. Stroking 11 over 16 leaves a dark edge of 2.5 units
        // on each side, and the button at 286 covers the joint.
        cairo_line_to(cr, s * 58.0, 336);
        draw::setColor(cr, d.bottom.base.darker(0.3));
        cairo_set_line_width(cr, 16);
        cairo_stroke_preserve(cr);
        draw::setColor(cr, d.bottom.base);
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
        ornament::button(cr, s * 38.0, 286, 6, d.featured ? palette::kGold : d.trim);
    }
    draw::roundedRect(cr, -20, 244, 40, 28, 6);
    g::paintPlain(cr, d.bottom.base.darker(0.08));
    if (d.featured) draw::sparkles(cr, -120, 80, 240, 240, 6, 1, 14);
}

}  // namespace

PartPictures drawWholeBody(int item) {
    PartCanvas canvas(kWholeBody);
    const WholeLook w = wholeLook(item);
    if (w.kind == OnePiece::Overalls || w.kind == OnePiece::Pinafore) {
        paintOveralls(canvas.cr(), w);
    } else {
        paintDress(canvas.cr(), w.dress, static_cast<unsigned>(item));
    }
    // The same hasSkinLayer test steers wholeLook, so a skin picture is made exactly for the looks
    // prepared with bare arms or shoulders.
    Image skin = hasSkinLayer(kWholeBody, item) ? dressSkin(kWholeBody, w.dress) : Image();
    return {canvas.finish(), std::move(skin)};
}

}  // namespace assetgen::character
