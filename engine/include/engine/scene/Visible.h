// The visible size of the design surface, in design units, that full-screen nodes take.
#pragma once

#include "engine/math/Size.h"

namespace engine {

// The director's design resolution (Director::getVisibleSize), the one source of the size.
Size visibleSize();

}  // namespace engine
