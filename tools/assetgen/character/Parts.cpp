/*
 * Turns a part type and an item number into pictures by passing the item to the generator of that
 * type. Blank results still come on a canvas of the type, so callers can handle them like any
 * other picture.
 */
#include "character/Parts.h"

#include "character/Catalogue.h"
#include "character/PartCanvas.h"

namespace assetgen::character {

PartPictures drawPart(int type, int item) {
    // Checked before the switch, so for these types the generators are not reached with item 0
    // from here.
    if (item == 0 && itemZeroIsNothing(type)) return {PartCanvas(type).finish(), {}};
    switch (type) {
        case kHair:
            return drawHair(item);
        case kEye:
            return drawEye(item);
        case kEyebrow:
            return drawEyebrow(item);
        case kMouth:
            return drawMouth(item);
        case kTop:
            return drawTop(item);
        case kCoat:
            return drawCoat(item);
        case kBottom:
            return drawBottom(item);
        case kWholeBody:
            return drawWholeBody(item);
        case kShoes:
            return drawShoes(item);
        case kBlusher:
            return drawBlusher(item);
        case kAccessory:
            return drawAccessory(item);
        case kWing:
            return drawWing(item);
        case kBag:
            return drawBag(item);
        case kAnimal:
            return drawAnimal(item);
        case kNoble:
            return drawNoble(item);
        case kChristmas:
            return drawChristmas(item);
        case kCorsaly:
            return drawCorsaly(item);
        // The body and the head have one picture each, so the item number is ignored.
        case kBody:
            return drawBody();
        case kHead:
            return drawHead();
        default:
            return {PartCanvas(type).finish(), {}};
    }
}

}  // namespace assetgen::character
