// Animal suits: a hooded onesie whose hood, ears and tail make the animal. It is drawn under the
// head and hair, so the hood frames them and the ears rise above the hair; the bare forearms are
// the skin layer.
#include <cmath>

#include "Draw.h"
#include "Rng.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Garment.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"
#include "character/Tint.h"

namespace assetgen::character {
namespace {

namespace a = anatomy;
namespace g = garment;

// The order must match the rows of kFurs, because animalLook uses one index for both. A new animal
// needs a row there and a higher kAnimalCount.
enum class Animal {
    Cat,
    Dog,
    Bear,
    Bunny,
    Fox,
    Panda,
    Frog,
    Chick,
    Tiger,
    Sheep,
    Pig,
    Mouse,
    Penguin,
    Dino,
    Unicorn
};
constexpr int kAnimalCount = 15;

// inner is the second colour: besides the inside of the ears it is used for the belly, the dino's
// spikes and the bow.
struct AnimalLook {
    Animal animal = Animal::Cat;
    Rgb fur = palette::kWhite;
    Rgb inner = palette::kPink;
};

// One row for each animal, in enum order, with two fur colours that take turns as the item numbers
// go round.
constexpr Rgb kFurs[kAnimalCount][2] = {
    {Rgb::bytes(250, 200, 120), Rgb::bytes(80, 80, 90)},
    {Rgb::bytes(222, 180, 130), Rgb::bytes(250, 250, 250)},
    {Rgb::bytes(170, 120, 84), Rgb::bytes(250, 226, 170)},
    {Rgb::bytes(252, 252, 252), Rgb::bytes(248, 196, 210)},
    {Rgb::bytes(240, 140, 70), Rgb::bytes(200, 170, 220)},
    {Rgb::bytes(250, 250, 250), Rgb::bytes(170, 220, 160)},
    {Rgb::bytes(130, 200, 110), Rgb::bytes(120, 190, 210)},
    {Rgb::bytes(252, 222, 96), Rgb::bytes(250, 190, 210)},
    {Rgb::bytes(246, 170, 70), Rgb::bytes(250, 250, 250)},
    {Rgb::bytes(250, 246, 236), Rgb::bytes(120, 110, 110)},
    {Rgb::bytes(250, 190, 200), Rgb::bytes(220, 200, 250)},
    {Rgb::bytes(190, 190, 200), Rgb::bytes(250, 214, 226)},
    {Rgb::bytes(70, 76, 96), Rgb::bytes(90, 140, 200)},
    {Rgb::bytes(120, 190, 130), Rgb::bytes(250, 170, 90)},
    {Rgb::bytes(250, 246, 252), Rgb::bytes(200, 176, 240)},
};

// Items count from 1, and item must be at least 1 for the index to fall inside the table. Item 1
// is the cat in its first colour, item 16 the cat in its second, and item 31 returns to the first.
AnimalLook animalLook(int item) {
    AnimalLook l;
    const int index = (item - 1) % kAnimalCount;
    l.animal = static_cast<Animal>(index);
    l.fur = kFurs[index][(item - 1) / kAnimalCount % 2];
    // Very light fur would leave hardly any contrast if lightened further, so it gets pale pink
    // instead.
    l.inner = l.fur.luminance() > 0.75 ? palette::kPink.lighter(0.45) : l.fur.lighter(0.55);
    return l;
}

// Draws one side's ear, or whatever the animal has in its place, with top as the height where it
// meets the hood. suit calls this once for each side, so single pieces such as the horn, the tuft
// and the spikes are tied to side > 0; otherwise they would be painted twice.
void ear(cairo_t* cr, const AnimalLook& l, int side, double top) {
    const double x = side * 128.0;
    switch (l.animal) {
        case Animal::Cat:
        case Animal::Fox:
        case Animal::Tiger: {
            const double h = l.animal == Animal::Fox ? 120 : 90;
            draw::smoothPath(cr,
                             {{x - side * 56, top - 40}, {x + side * 10, top + h}, {x + side * 58, top - 30}},
                             true, 0.3);
            ornament::piece(cr, l.fur);
            draw::smoothPath(
                cr, {{x - side * 30, top - 20}, {x + side * 8, top + h * 0.7}, {x + side * 34, top - 16}},
                true, 0.3);
            ornament::piece(cr, l.inner);
            break;
        }
        case Animal::Bear:
        case Animal::Panda:
        case Animal::Mouse: {
            const double r = l.animal == Animal::Mouse ? 70 : 46;
            const Rgb c = l.animal == Animal::Panda ? Rgb::bytes(60, 60, 70) : l.fur;
            draw::ellipse(cr, x + side * 24, top + 10, r, r);
            ornament::piece(cr, c);
            draw::ellipse(cr, x + side * 24, top + 8, r * 0.55, r * 0.55);
            ornament::piece(cr, l.animal == Animal::Panda ? Rgb::bytes(90, 90, 100) : l.inner);
            break;
        }
        case Animal::Bunny:
            cairo_save(cr);
            // The centre is raised by the ear's half height of 130, so its lower end rests at top.
            // The small turn leans the tips outwards.
            cairo_translate(cr, side * 80.0, top + 130);
            cairo_rotate(cr, -side * 0.15);
            draw::ellipse(cr, 0, 0, 40, 130);
            ornament::piece(cr, l.fur);
            draw::ellipse(cr, 0, -10, 20, 94);
            ornament::piece(cr, l.inner);
            cairo_restore(cr);
            break;
        case Animal::Dog:
        case Animal::Pig:
        case Animal::Sheep:
            cairo_save(cr);
            // These ears hang beside the hood, 100 below top, and the turn swings their lower ends
            // outwards.
            cairo_translate(cr, side * 214.0, top - 100);
            cairo_rotate(cr, side * 0.35);
            draw::ellipse(cr, 0, 0, 40, 80);
            ornament::piece(cr, l.animal == Animal::Sheep ? Rgb::bytes(120, 110, 110) : l.fur.darker(0.12));
            cairo_restore(cr);
            break;
        case Animal::Frog:
            draw::ellipse(cr, side * 110.0, top + 20, 52, 50);
            ornament::piece(cr, l.fur);
            draw::ellipse(cr, side * 110.0, top + 22, 30, 30);
            ornament::piece(cr, palette::kWhite);
            draw::ellipse(cr, side * 110.0, top + 20, 16, 18);
            ornament::piece(cr, Rgb::bytes(40, 40, 50));
            break;
        case Animal::Chick:
            if (side > 0) {
                for (int i = -1; i <= 1; ++i) {
                    // The middle feather stands 16 higher than its two neighbours.
                    draw::ellipse(cr, i * 20.0, top + 40 + (i == 0 ? 16 : 0), 14, 36);
                    ornament::piece(cr, l.fur);
                }
            }
            break;
        case Animal::Penguin:
            break;
        case Animal::Dino:
            if (side > 0) {
                for (int i = 0; i < 4; ++i) {
                    // Four spikes run along an arc from 54 to about 124 degrees, roughly centred
                    // on the crown. They are placed about the fixed point (0, 540) and do not
                    // follow top, so a change of the hood's height needs a change here too.
                    const double ang = 3.14159 * (0.3 + i * 0.13);
                    const double px = std::cos(ang) * 232;
                    const double py = 540 + std::sin(ang) * 232;
                    draw::star(cr, px, py, 34, 14, 3);
                    ornament::piece(cr, l.inner);
                }
            }
            break;
        case Animal::Unicorn:
            if (side > 0) {
                cairo_move_to(cr, -20, top + 10);
                cairo_line_to(cr, 0, top + 170);
                cairo_line_to(cr, 20, top + 10);
                cairo_close_path(cr);
                ornament::piece(cr, palette::kGold);
            }
            draw::smoothPath(
                cr, {{x - side * 40, top - 30}, {x + side * 10, top + 60}, {x + side * 40, top - 20}}, true,
                0.3);
            ornament::piece(cr, l.fur);
            break;
    }
}

// Paints from back to front, and later pieces cover the edges of earlier ones, so the order
// matters. The tail comes before the trousers and body, which hide its root, and the body comes
// after the sleeves and trousers to cover where they join it.
void suit(cairo_t* cr, const AnimalLook& l) {
    const double hoodTop = 820;
    // The hood behind the head, then the ears on it.
    draw::smoothPath(cr,
                     {{0, hoodTop},
                      {170, 770},
                      {246, 620},
                      {242, 470},
                      {180, 356},
                      {0, 330},
                      {-180, 356},
                      {-242, 470},
                      {-246, 620},
                      {-170, 770}},
                     true);
    g::paintPlain(cr, l.fur);
    for (const int side : {-1, 1}) ear(cr, l, side, hoodTop - 40);
    // A tail at one side of the hips.
    draw::smoothPath(cr, {{70, 180}, {140, 210}, {176, 260}, {150, 270}, {110, 220}, {66, 196}}, true);
    g::paintPlain(cr, l.animal == Animal::Panda ? Rgb::bytes(60, 60, 70) : l.fur.darker(0.05));
    // Sleeves to the elbow, legs to the knee, and the body.
    for (const int side : {-1, 1}) {
        g::sleevePath(cr, side, 0.55, 9, 4);
        g::paintPlain(cr, l.fur);
    }
    g::trousersPath(cr, 236, 120, 8, 6);
    g::paintPlain(cr, l.fur);
    g::Bodice body;
    // The hem at 200 lies below the trousers' top at 236, so the two overlap and no gap shows at
    // the waist.
    body.hemY = 200;
    body.inflate = 10;
    body.neck = g::Neckline::Round;
    g::bodicePath(cr, body);
    g::paintPlain(cr, l.fur);
    draw::ellipse(cr, 0, 236, 46, 56);
    g::paintPlain(cr, l.animal == Animal::Penguin ? palette::kWhite : l.inner);
    if (l.animal == Animal::Tiger) {
        cairo_save(cr);
        // The body's outline is built again from the same settings to act as a clip, since the
        // stripes start at x = 90, outside the suit. They end at 50, just beside the belly's half
        // width of 46. Restoring afterwards lifts the clip before the bow is drawn.
        g::bodicePath(cr, body);
        cairo_clip(cr);
        for (const double y : {300.0, 260.0, 220.0}) {
            for (const int s : {-1, 1}) {
                cairo_move_to(cr, s * 90.0, y);
                cairo_line_to(cr, s * 50.0, y - 10);
            }
        }
        draw::setColor(cr, Rgb::bytes(70, 50, 40));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    if (l.animal == Animal::Unicorn || l.animal == Animal::Cat) {
        ornament::bow(cr, 0, 330, 28, l.inner.darker(0.1), l.inner, 0);
    }
}

// Draws the skin on a canvas of the same type as the suit's, so that the two pictures line up.
Image bareForearms() {
    PartCanvas canvas(kAnimal);
    cairo_t* cr = canvas.cr();
    for (const int side : {-1, 1}) {
        // The arm starts at 0.45, a little above the 0.55 used for the sleeve, so skin and sleeve
        // overlap at the elbow instead of leaving a gap.
        a::armPath(cr, side, 0.45, 1, 0);
        tint::skinShape(cr);
        a::handPath(cr, side, 0);
        tint::skinShape(cr);
    }
    return canvas.finish();
}

}  // namespace

PartPictures drawAnimal(int item) {
    PartCanvas canvas(kAnimal);
    suit(canvas.cr(), animalLook(item));
    // An item without a skin layer returns an empty second picture.
    return {canvas.finish(), hasSkinLayer(kAnimal, item) ? bareForearms() : Image()};
}

}  // namespace assetgen::character
