// Colours: three bytes R, G, B (tints), and four bytes with alpha (vertices, pixels).
#pragma once

#include <cstdint>

namespace engine {

// Holds colours as plain bytes per channel, so a computed value must be brought into 0 to 255
// before it is stored. Both types start as white, the four-byte one with full alpha, and a
// three-byte colour widens only when the caller supplies the alpha.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(Color3B o) const { return !(*this == o); }

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Copies the channels without multiplying them by alpha: (200, 100, 0) with alpha 128 stays
    // 200, 100, 0, 128.
    constexpr Color4B(Color3B c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    constexpr bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(Color4B o) const { return !(*this == o); }
};

}  // namespace engine
