// Item numbers written straight into a picture's pixels with a tiny built-in digit font.
#pragma once

#include "engine/platform/Image.h"

namespace contactsheets {

// Writes `number` with its top-left corner at pixel (x, y) (from the top-left
// of the picture), each font pixel `scale` pixels wide, dark on a white plate.
void stampNumber(engine::Image& image, int x, int y, int number, int scale);

}  // namespace contactsheets
