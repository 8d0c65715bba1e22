/*
 * Writes PNG sheets for judging the part art by eye: line-ups of whole characters, enlarged
 * details, and a grid and a worn line-up per type. An outfit is rendered by choosing its visible
 * types, sorting them by depth, drawing each with drawPart, then trimming, tinting and placing the
 * frames on a fixed canvas. The grids skip trimming and placement and paint the part pictures
 * straight into cells. The random outfits come from one fixed seed, and the order of the draws
 * decides what every one of them wears.
 */
#include "character/Preview.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Draw.h"
#include "FileWrite.h"
#include "Rng.h"
#include "SheetWriter.h"
#include "character/Catalogue.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"
#include "character/Tinting.h"

namespace assetgen::character {
namespace {

namespace fs = std::filesystem;

struct Outfit {
    // Indexed by part type and zero at first, so a type that is not set shows its item 0.
    std::array<int, kPartTypeCount> items{};
    Rgb skin = Rgb::bytes(254, 233, 228);
    Rgb hair = Rgb::bytes(52, 52, 52);
    // Worn in addition to the accessory in items, at the same depth and painted after it in this
    // order.
    std::vector<int> extraAccessories;
};

// The preview canvas in character units; one pixel is two units, as on screen at scale 1.
constexpr double kViewLeft = -460;
constexpr double kViewTop = 940;
// The view is 920 by 1000 units: x from -460 to 460 and y from 940 down to -60, which leaves a
// strip below the floor.
constexpr int kWidthPx = 460;
constexpr int kHeightPx = 500;

// Places a trimmed frame as a sprite at the type's position and anchor, scale 2.
void placeFrame(cairo_t* cr, int type, const TrimmedFrame& frame, const Rgb& tint) {
    const Placement p = placement(type);
    const double sourceW = frame.sourceW * kUnitsPerPixel;
    const double sourceH = frame.sourceH * kUnitsPerPixel;
    const double left = p.x - p.anchorX * sourceW + frame.sourceRect.x * kUnitsPerPixel;
    // Finds the top edge of the untrimmed source, then goes down by the rows that were trimmed
    // off. With p.y 500, anchorY 0.5 and a source 48 pixels high, the source top is 500 - 48 + 96
    // = 548, and 5 trimmed rows bring the frame to 538.
    const double top = p.y - p.anchorY * sourceH + sourceH - frame.sourceRect.y * kUnitsPerPixel;
    const Image picture = tinted(frame.picture, tint);
    cairo_set_source_surface(cr, picture.surface(), (left - kViewLeft) / kUnitsPerPixel,
                             (kViewTop - top) / kUnitsPerPixel);
    cairo_paint(cr);
}

// Costumes exclude each other in a fixed order: Christmas hides noble, noble hides whole body, and
// any of them hides top, bottom, coat and animal. With whole body 3, noble 2 and Christmas 0, the
// noble item is shown. The remaining types are not affected.
bool visible(const Outfit& o, int type) {
    const int w = o.items[kWholeBody];
    const int n = o.items[kNoble];
    const int x = o.items[kChristmas];
    switch (type) {
        case kChristmas:
            return x > 0;
        case kNoble:
            return n > 0 && x < 1;
        case kWholeBody:
            return w > 0 && n < 1 && x < 1;
        case kTop:
        case kBottom:
        case kCoat:
        case kAnimal:
            return w < 1 && n < 1 && x < 1;
        default:
            return true;
    }
}

struct Sprite {
    int type;
    int item;
    int depth;
};

Image renderCharacter(const Outfit& o) {
    std::vector<Sprite> sprites;
    for (int type = 1; type < kPartTypeCount; ++type) {
        if (!visible(o, type)) continue;
        sprites.push_back({type, o.items[static_cast<size_t>(type)], placement(type).depth});
        if (type == kAccessory) {
            for (const int extra : o.extraAccessories)
                sprites.push_back({type, extra, placement(type).depth});
        }
    }
    // The sort has to be stable: sprites of equal depth keep the order they were added in, so
    // extra accessories stay on top of the main one.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const Sprite& a, const Sprite& b) { return a.depth < b.depth; });

    Image canvas(kWidthPx, kHeightPx);
    cairo_t* cr = cairo_create(canvas.surface());
    draw::setColor(cr, palette::kCream);
    cairo_paint(cr);
    // The floor line and the head line, to judge proportions.
    cairo_set_source_rgba(cr, 0.6, 0.6, 0.7, 0.5);
    cairo_set_line_width(cr, 1);
    for (const double y : {0.0, 364.0, 760.0}) {
        // The added half centres the one pixel line on a pixel row, so it is not blurred over two;
        // the floor falls at 470.5.
        cairo_move_to(cr, 0, (kViewTop - y) / kUnitsPerPixel + 0.5);
        cairo_line_to(cr, kWidthPx, (kViewTop - y) / kUnitsPerPixel + 0.5);
    }
    cairo_stroke(cr);
    for (const Sprite& s : sprites) {
        PartPictures pictures = drawPart(s.type, s.item);
        // For hair the second picture is the part that takes the hair colour, and the main picture
        // then gets a white tint. Hair without that layer is tinted itself.
        const bool hairLayer = s.type == kHair && !pictures.skin.empty();
        // Placed before the part so that it lies behind it.
        if (!pictures.skin.empty()) {
            placeFrame(cr, s.type, trimFrame("skin", pictures.skin), hairLayer ? o.hair : o.skin);
        }
        Rgb tint = palette::kWhite;
        if (s.type == kBody || s.type == kHead) tint = o.skin;
        if (s.type == kHair && !hairLayer) tint = o.hair;
        placeFrame(cr, s.type, trimFrame("part", pictures.part), tint);
    }
    cairo_destroy(cr);
    return canvas;
}

// Several characters side by side on one picture.
void writeLineUp(const fs::path& path, const std::vector<Outfit>& outfits, int columns) {
    // Rounds up so that a last, partly filled row gets its space: 24 outfits in 6 columns give 29
    // / 6 = 4 rows. Needs at least one column.
    const int rows =
        static_cast<int>((outfits.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    Image sheet(kWidthPx * columns / 2, kHeightPx * rows / 2);
    cairo_t* cr = cairo_create(sheet.surface());
    for (size_t i = 0; i < outfits.size(); ++i) {
        const Image one = renderCharacter(outfits[i]);
        cairo_save(cr);
        // Cells are half the size of a rendered character, 230 by 250 pixels. Index 8 in 6 columns
        // is column 2, row 1, and starts at (460, 250).
        cairo_translate(cr, static_cast<double>(static_cast<int>(i) % columns) * kWidthPx / 2,
                        static_cast<double>(static_cast<int>(i) / columns) * kHeightPx / 2);
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, one.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    writePng(path, sheet);
}

// The items of one type in cells of 96 pixels, each scaled like the editor's grid cell.
void writeTypeGrid(const fs::path& path, int type) {
    constexpr int kCell = 96;
    constexpr int kColumns = 16;
    const int count = maxCount(type);
    const int rows = (count + kColumns - 1) / kColumns;
    Image sheet(kCell * kColumns, kCell * rows);
    cairo_t* cr = cairo_create(sheet.surface());
    draw::setColor(cr, palette::kCream);
    cairo_paint(cr);
    for (int n = 0; n < count; ++n) {
        const double cx = (n % kColumns) * kCell + kCell / 2.0;
        const double cy = (n / kColumns) * kCell + kCell / 2.0;
        if (isFeatured(type, n)) {
            draw::roundedRect(cr, cx - 46, cy - 46, 92, 92, 10);
            draw::setColor(cr, palette::kGold, 0.35);
            cairo_fill(cr);
        }
        PartPictures pictures = drawPart(type, n);
        const double w = pictures.part.width();
        const double h = pictures.part.height();
        // Canvases of up to 84 pixels a side keep factor 1 before the cell scaling, so an 80 by 48
        // mouth is about 42 pixels wide. Larger ones are fitted by their longer side to 168 * 96 /
        // 184, about 88 pixels, which stays within the cell.
        const double scale = (2 * w <= 168 && 2 * h <= 168 ? 1.0 : 168.0 / std::max(w, h)) * kCell / 184.0;
        cairo_save(cr);
        cairo_translate(cr, cx - w * scale / 2, cy - h * scale / 2);
        cairo_scale(cr, scale, scale);
        if (!pictures.skin.empty()) {
            const Image layer = type == kHair ? tinted(pictures.skin, palette::kWhite)
                                              : tinted(pictures.skin, Rgb::bytes(254, 233, 228));
            cairo_set_source_surface(cr, layer.surface(), 0, 0);
            cairo_paint(cr);
        }
        cairo_set_source_surface(cr, pictures.part.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    writePng(path, sheet);
}

// A part of a picture enlarged, to look at single pixels.
void writeZoom(const fs::path& path, const Image& image, int x, int y, int w, int h, int factor) {
    Image zoom(w * factor, h * factor);
    cairo_t* cr = cairo_create(zoom.surface());
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, image.surface(), -x, -y);
    // Keeps enlarged pixels as sharp squares. The filter belongs to the current source pattern, so
    // it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    writePng(path, zoom);
}

std::vector<Outfit> sampleOutfits() {
    std::vector<Outfit> outfits;
    outfits.emplace_back();  // the default character
    const Rgb skins[] = {Rgb::bytes(254, 233, 228), Rgb::bytes(233, 198, 181), Rgb::bytes(191, 132, 112),
                         Rgb::bytes(119, 87, 63), Rgb::bytes(179, 222, 233)};
    const Rgb hairs[] = {Rgb::bytes(52, 52, 52),    Rgb::bytes(235, 169, 101), Rgb::bytes(231, 116, 127),
                         Rgb::bytes(103, 171, 164), Rgb::bytes(243, 185, 62),  Rgb::bytes(130, 101, 83)};
    Rng rng(Rng::seedOf({7}));
    // Together with the default character this makes 24 outfits, which fill four rows of six.
    for (int i = 1; i < 24; ++i) {
        Outfit o;
        for (int type = 1; type <= kCorsaly; ++type)
            o.items[static_cast<size_t>(type)] = rng.below(maxCount(type));
        // Mostly separate clothes, sometimes a dress or a costume.
        const int look = i % 6;
        o.items[kWholeBody] = look == 1 ? o.items[kWholeBody] : 0;
        // A costume's turn must not land on item 0, which visible treats as not worn, so at least
        // item 1 is used. Looks 0 and 5 leave all costumes off and show separate clothes.
        o.items[kNoble] = look == 2 ? std::max(1, o.items[kNoble]) : 0;
        o.items[kChristmas] = look == 3 ? std::max(1, o.items[kChristmas]) : 0;
        o.items[kAnimal] = look == 4 ? std::max(1, o.items[kAnimal]) : 0;
        o.items[kWing] = rng.chance(0.3) ? o.items[kWing] : 0;
        o.items[kBag] = rng.chance(0.4) ? o.items[kBag] : 0;
        o.items[kAccessory] = rng.chance(0.5) ? o.items[kAccessory] : 0;
        o.items[kCorsaly] = rng.chance(0.3) ? o.items[kCorsaly] : 0;
        o.items[kCoat] = rng.chance(0.5) ? o.items[kCoat] : 0;
        // The limits here and for the hair must match the lengths of the two colour lists.
        o.skin = skins[rng.below(5)];
        o.hair = hairs[rng.below(6)];
        outfits.push_back(o);
    }
    return outfits;
}

}  // namespace

void writePreviews(const fs::path& dir) {
    const std::vector<Outfit> outfits = sampleOutfits();
    writeLineUp(dir / "characters.png", outfits, 6);
    // Needs at least six outfits; the sample list supplies 24.
    for (size_t i = 0; i < 6; ++i) {
        const Image one = renderCharacter(outfits[i]);
        writePng(dir / ("character_" + std::to_string(i) + ".png"), one);
        // The head cut covers y from 820 down to 340 units and the body cut y from 420 to the
        // bottom of the view, so the two overlap.
        writeZoom(dir / ("zoom_head_" + std::to_string(i) + ".png"), one, 60, 60, 280, 240, 3);
        writeZoom(dir / ("zoom_body_" + std::to_string(i) + ".png"), one, 100, 260, 200, 240, 3);
    }
    for (int type = 1; type < kPartTypeCount; ++type) {
        writeTypeGrid(dir / ("type_" + std::string(keyword(type)) + ".png"), type);
        if (type == kBody || type == kHead) continue;
        // Twelve items of the type spread over its range, each worn by the default character.
        std::vector<Outfit> wearing;
        const int count = maxCount(type);
        for (int i = 0; i < 12; ++i) {
            Outfit o;
            // Starts at 1 to pass over item 0. With 100 items the picks are 1, 9, 17 and so on up
            // to 92; with 5 items some repeat, and the last would be 5, so it is held at 4.
            o.items[static_cast<size_t>(type)] = std::min(count - 1, 1 + i * count / 12);
            // Keeps the pick just made when hair is the type shown. For other types the hair runs
            // from item 3 to 124 in steps of 11, so each piece is seen with a different one.
            o.items[kHair] = type == kHair ? o.items[kHair] : 3 + 11 * i;
            wearing.push_back(o);
        }
        writeLineUp(dir / ("wear_" + std::string(keyword(type)) + ".png"), wearing, 6);
    }
}

}  // namespace assetgen::character
