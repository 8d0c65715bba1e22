// The one place where design space (units, y up) meets pixel space (y down): screens and render targets.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// pixel.x = offsetX + x * scale, pixel.y = offsetY + (top - y) * scale.
struct PixelMapping {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;
    float top = 0;  // design y that lands on pixel row offsetY

    // Show-all: the whole design area fits the target with one uniform scale,
    // centred, leaving empty bands along the other axis.
    static PixelMapping showAll(Size design, Size targetPixels) {
        PixelMapping m;
        if (design.width <= 0 || design.height <= 0) return m;
        const float sx = targetPixels.width / design.width;
        const float sy = targetPixels.height / design.height;
        m.scale = sx < sy ? sx : sy;
        m.offsetX = (targetPixels.width - design.width * m.scale) / 2;
        m.offsetY = (targetPixels.height - design.height * m.scale) / 2;
        m.top = design.height;
        return m;
    }

    // A target of `heightPixels` rows at scale 1 whose bottom-left pixel shows design point `origin`.
    static PixelMapping fromOrigin(Vec2 origin, float heightPixels) {
        PixelMapping m;
        m.offsetX = -origin.x;
        m.top = origin.y + heightPixels;
        return m;
    }

    Vec2 toPixels(Vec2 design) const {
        return {offsetX + design.x * scale, offsetY + (top - design.y) * scale};
    }
    Vec2 toDesign(Vec2 pixel) const {
        if (scale == 0) return {};
        return {(pixel.x - offsetX) / scale, top - (pixel.y - offsetY) / scale};
    }

    // Pixel rectangle (origin top-left) covered by a design rectangle.
    Rect toPixelRect(const Rect& design) const {
        const Vec2 topLeft = toPixels({design.minX(), design.maxY()});
        return {topLeft.x, topLeft.y, design.size.width * scale, design.size.height * scale};
    }
};

}  // namespace engine
