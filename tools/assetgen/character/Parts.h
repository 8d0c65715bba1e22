// The part pictures of one item: the part image and, for skin-layer items, the layer drawn behind it.
#pragma once

#include "Image.h"

namespace assetgen::character {

struct PartPictures {
    Image part;
    Image skin;  // empty unless the item has a skin layer
};

// Draws item `item` of part type `type` on the type's canvas (PartCanvas); an item that means
// nothing worn (itemZeroIsNothing) is an empty canvas.
PartPictures drawPart(int type, int item);

// One generator per part type; each returns the pictures of one item of its type.
PartPictures drawBody();
PartPictures drawHead();
PartPictures drawHair(int item);
PartPictures drawEye(int item);
PartPictures drawEyebrow(int item);
PartPictures drawMouth(int item);
PartPictures drawBlusher(int item);
PartPictures drawTop(int item);
PartPictures drawCoat(int item);
PartPictures drawBottom(int item);
PartPictures drawWholeBody(int item);
PartPictures drawShoes(int item);
PartPictures drawAccessory(int item);
PartPictures drawWing(int item);
PartPictures drawBag(int item);
PartPictures drawAnimal(int item);
PartPictures drawNoble(int item);
PartPictures drawChristmas(int item);
PartPictures drawCorsaly(int item);

}  // namespace assetgen::character
