// The visible size of the design surface, in design units, that full-screen nodes take.
#pragma once

#include "engine/math/Size.h"

namespace engine {

// The stage's design resolution (Stage::getVisibleSize), the one source of the size.
Size visibleSize();

}  // namespace engine
