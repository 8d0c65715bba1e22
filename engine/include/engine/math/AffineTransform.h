// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#pragma once

#include <cmath>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

// Maps points and rectangles through six floats held by value, starting as the identity. The
// factories build single steps, concat() chains them and inverse() leads back. applyToRect() sends
// corners through apply(), so a rotated rectangle comes back as its larger bounding box.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation in degrees, as nodes rotate on screen.
    static AffineTransform rotationDegrees(float degrees) {
        // Negated because positive angles turn counter-clockwise with y up: 90 degrees takes (1,
        // 0) to (0, -1).
        const float r = -degrees * 3.14159265358979323846f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this * other: apply `other` first, then this.
    AffineTransform concat(const AffineTransform& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    AffineTransform inverse() const {
        const float det = a * d - b * c;
        // A collapsed transform, such as a scale of 0 on one axis, has no inverse; the all-zero
        // result sends every finite point to (0, 0).
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float inv = 1.0f / det;
        // The translation is undone in the inverted axes: scale 2 with tx 6 gives scale 0.5 with
        // tx -3.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // Axis-aligned box around the transformed rectangle.
    Rect applyToRect(const Rect& r) const {
        const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                           apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
        // Rotation or a negative scale can make any corner the extreme one, so all four are
        // compared.
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::fmin(x0, q.x);
            x1 = std::fmax(x1, q.x);
            y0 = std::fmin(y0, q.y);
            y1 = std::fmax(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
