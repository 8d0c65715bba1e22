// Colour sets of the untinted parts: clothes, eyes, brows, lips and trims.
#pragma once

#include <cmath>

#include "Rgb.h"
#include "Rng.h"

namespace assetgen::character::colors {

// Pastel clothing colours around the interface pink, blue and cream, with a few deep tones.
inline constexpr Rgb kCloth[] = {
    Rgb::bytes(238, 120, 131), Rgb::bytes(248, 190, 198), Rgb::bytes(86, 137, 196),
    Rgb::bytes(162, 198, 234), Rgb::bytes(62, 78, 122),   Rgb::bytes(150, 212, 190),
    Rgb::bytes(192, 172, 226), Rgb::bytes(250, 226, 122), Rgb::bytes(255, 246, 236),
    Rgb::bytes(248, 248, 250), Rgb::bytes(172, 172, 182), Rgb::bytes(74, 72, 84),
    Rgb::bytes(214, 82, 84),   Rgb::bytes(246, 162, 92),  Rgb::bytes(152, 108, 82),
    Rgb::bytes(112, 172, 112), Rgb::bytes(82, 162, 172),  Rgb::bytes(142, 102, 182),
    Rgb::bytes(226, 202, 166), Rgb::bytes(92, 122, 172),
};
inline constexpr int kClothCount = sizeof(kCloth) / sizeof(kCloth[0]);

inline constexpr Rgb kIris[] = {
    Rgb::bytes(120, 78, 52),   Rgb::bytes(74, 52, 40),   Rgb::bytes(72, 122, 196), Rgb::bytes(60, 150, 120),
    Rgb::bytes(150, 100, 196), Rgb::bytes(226, 98, 132), Rgb::bytes(196, 62, 62),  Rgb::bytes(214, 160, 40),
    Rgb::bytes(110, 116, 130), Rgb::bytes(48, 140, 160), Rgb::bytes(40, 40, 56),   Rgb::bytes(238, 120, 131),
};
inline constexpr int kIrisCount = sizeof(kIris) / sizeof(kIris[0]);

inline constexpr Rgb kBrow[] = {
    Rgb::bytes(96, 68, 52), Rgb::bytes(60, 50, 46),   Rgb::bytes(140, 100, 72), Rgb::bytes(80, 80, 88),
    Rgb::bytes(46, 44, 52), Rgb::bytes(176, 130, 92), Rgb::bytes(120, 84, 70),  Rgb::bytes(200, 170, 130),
};
inline constexpr int kBrowCount = sizeof(kBrow) / sizeof(kBrow[0]);

inline constexpr Rgb kLip = Rgb::bytes(214, 96, 108);
inline constexpr Rgb kMouthInside = Rgb::bytes(170, 62, 78);
inline constexpr Rgb kTongue = Rgb::bytes(246, 138, 150);
inline constexpr Rgb kLine = Rgb::bytes(112, 72, 70);  // drawn lines of the face
inline constexpr Rgb kGold = palette::kGold;
inline constexpr Rgb kSilver = Rgb::bytes(206, 210, 222);

inline Rgb cloth(Rng& rng) { return kCloth[rng.below(kClothCount)]; }

// A second colour that stands apart from `base`: white, a darker shade or another palette colour.
inline Rgb contrast(Rng& rng, const Rgb& base) {
    switch (rng.below(3)) {
        case 0:
            return base.luminance() > 0.8 ? base.darker(0.3) : palette::kWhite;
        case 1:
            return base.luminance() > 0.5 ? base.darker(0.35) : base.lighter(0.55);
        default: {
            Rgb other = cloth(rng);
            if (std::abs(other.luminance() - base.luminance()) < 0.12)
                other = other.luminance() > 0.5 ? other.darker(0.4) : other.lighter(0.5);
            return other;
        }
    }
}

}  // namespace assetgen::character::colors
