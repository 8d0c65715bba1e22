// Colours for drawing: red, green, blue in [0, 1], with the shade helpers the art uses.
#pragma once

#include <algorithm>

namespace assetgen {

struct Rgb {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;

    static constexpr Rgb bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

    // Towards black by `amount` (0 keeps the colour, 1 is black).
    Rgb darker(double amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount)}; }
    // Towards white by `amount`.
    Rgb lighter(double amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount};
    }
    Rgb mix(const Rgb& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }
    double luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

// The interface colours the art is anchored on.
namespace palette {
inline constexpr Rgb kPink = Rgb::bytes(238, 120, 131);
inline constexpr Rgb kPinkPressed = Rgb::bytes(166, 84, 91);
inline constexpr Rgb kBlue = Rgb::bytes(86, 137, 196);
inline constexpr Rgb kBlueDark = Rgb::bytes(60, 96, 137);
inline constexpr Rgb kGold = Rgb::bytes(240, 196, 62);
inline constexpr Rgb kConsentYellow = Rgb::bytes(238, 202, 68);
inline constexpr Rgb kTextGrey = Rgb::bytes(93, 93, 93);
inline constexpr Rgb kTextGreyMid = Rgb::bytes(98, 98, 98);
inline constexpr Rgb kTextGreyLight = Rgb::bytes(112, 112, 112);
inline constexpr Rgb kCream = Rgb::bytes(255, 246, 236);
inline constexpr Rgb kWhite = Rgb::bytes(255, 255, 255);
}  // namespace palette

}  // namespace assetgen
