// The visible size of the design surface, in design units, that full-screen nodes take.
#pragma once

#include "engine/math/Size.h"

namespace engine {

// 1242 x 2208 until the director sets the size it shows.
Size visibleSize();
void setVisibleSize(Size size);

}  // namespace engine
