// The background music: eight bars that loop without a seam.
#pragma once

#include "sounds/Synth.h"

namespace assetgen::sound {

Buffer backgroundTune();

}  // namespace assetgen::sound
