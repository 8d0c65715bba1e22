// A width and height in design units.
#pragma once

namespace engine {

// Pairs two extents that start at zero; equality compares both floats exactly, and scaling
// multiplies both by one factor, accepting negative values unchanged.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(Size o) const { return !(*this == o); }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

}  // namespace engine
