// The body and the head: tintable white shapes built from the anatomy.
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"
#include "character/Tint.h"

namespace assetgen::character {

// Shapes are painted from back to front: arms and hands, legs, neck, then the torso, which covers
// the parts of the limbs it overlaps. The feet come last.
PartPictures drawBody() {
    PartCanvas canvas(kBody);
    cairo_t* cr = canvas.cr();
    for (const int side : {-1, 1}) {
        anatomy::armPath(cr, side, 0, 1, 0);
        tint::skinShape(cr);
        anatomy::handPath(cr, side, 0);
        tint::skinShape(cr);
    }
    for (const int side : {-1, 1}) {
        anatomy::legPath(cr, side, 0, 1, 0);
        tint::skinShape(cr);
    }
    anatomy::neckPath(cr, 0);
    tint::skinShape(cr);
    anatomy::torsoPath(cr, 0);
    tint::skinShape(cr);
    // The shadow the chin casts on the neck and a hint of the knees.
    draw::highlight(cr, -22, 280, 26, 36, 0.35);
    for (const int side : {-1, 1}) {
        const anatomy::Pt knee = anatomy::legAxis(side, anatomy::legTAt(anatomy::kKneeY));
        // The angles run through the bottom of the circle, so the crease is a shallow cup under
        // the knee.
        cairo_arc(cr, knee.x, knee.y + 4, 9, 3.6, 5.8);
        tint::crease(cr, 2.0, 0.8);
        anatomy::footPath(cr, side, 0);
        tint::skinShape(cr);
    }
    return {canvas.finish(), {}};
}

PartPictures drawHead() {
    PartCanvas canvas(kHead);
    cairo_t* cr = canvas.cr();
    for (const int side : {-1, 1}) {
        anatomy::earPath(cr, side, 0);
        tint::skinShape(cr);
        // cairo_arc runs towards larger angles, so the left ear needs its own pair rather than
        // negated ones: 1.9 to 4.3 mirrors -1.2 to 1.2 about the vertical. The head is painted
        // afterwards, over the ears' inner edges.
        cairo_arc(cr, side * anatomy::kEarX, anatomy::kEarY, 13, side > 0 ? -1.2 : 1.9, side > 0 ? 1.2 : 4.3);
        tint::crease(cr, 2.2, 0.78);
    }
    anatomy::headPath(cr, 0);
    tint::skinShape(cr);
    draw::highlight(cr, -70, 640, 70, 40, 0.45);
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character
