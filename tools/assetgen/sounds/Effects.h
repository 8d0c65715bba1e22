// The short interface sound effects.
#pragma once

#include "sounds/Synth.h"

namespace assetgen::sound {

Buffer clickSound();       // a soft, short pop for every button
Buffer deleteItemSound();  // a falling pop with a puff of air, for a sticker dropped on the trash
Buffer screenshotSound();  // a two-blade camera shutter

}  // namespace assetgen::sound
