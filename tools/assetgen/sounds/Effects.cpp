// The interface effects, each a few voices of the synthesis toolkit.
#include "sounds/Effects.h"

namespace assetgen::sound {

// Each function sizes a mono buffer slightly longer than its last voice, mixes tones and seeded
// noise into it, and normalises last, so the gains only set the balance between voices.
Buffer clickSound() {
    Buffer b(1, 0.09);
    addTone(b, {0.0, 0.08, 1500, 850, 0.6, 0.002, 0.018});
    addTone(b, {0.0, 0.05, 3000, 1700, 0.12, 0.001, 0.008});
    addNoise(b, {0.0, 0.008, 4500, 0.2, 0.002, 7});
    b.normalise(0.7f);
    return b;
}

Buffer deleteItemSound() {
    Buffer b(1, 0.34);
    addTone(b, {0.0, 0.3, 900, 210, 0.45, 0.003, 0.09, 3});
    addTone(b, {0.02, 0.22, 1350, 330, 0.15, 0.005, 0.06});
    addNoise(b, {0.0, 0.3, 1400, 0.5, 0.07, 11});
    b.normalise(0.7f);
    return b;
}

Buffer screenshotSound() {
    Buffer b(1, 0.3);
    addNoise(b, {0.0, 0.04, 5200, 0.9, 0.009, 3});
    addTone(b, {0.0, 0.03, 2200, 1800, 0.2, 0.001, 0.006});
    // The second blade starts at 0.085 s, well after the first has ended at 0.04 s.
    addNoise(b, {0.085, 0.06, 3600, 0.8, 0.014, 5});
    addTone(b, {0.085, 0.04, 1600, 1300, 0.15, 0.001, 0.008});
    addNoise(b, {0.09, 0.2, 900, 0.15, 0.05, 9});
    b.normalise(0.75f);
    return b;
}

}  // namespace assetgen::sound
