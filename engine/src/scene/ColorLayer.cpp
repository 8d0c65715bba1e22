// Solid colour layers: one untextured quad over the content rectangle.
#include "engine/scene/ColorLayer.h"

#include "engine/platform/Renderer.h"

namespace engine {

// Paints the node's content rectangle as one quad of plain colour. The factories store the colour
// as the node's own colour and opacity, while drawing uses the displayed values, so tint and
// fading passed on by a parent apply.
ColorLayer::ColorLayer() = default;

RefPtr<ColorLayer> ColorLayer::create(Color4B color) {
    RefPtr<ColorLayer> layer = makeRef<ColorLayer>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

RefPtr<ColorLayer> ColorLayer::create(Color4B color, float width, float height) {
    RefPtr<ColorLayer> layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& world) {
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0 || getDisplayedOpacity() == 0) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    // Corners run row by row, not around the edge: origin, +x, +y, then the far corner.
    const Vertex quad[4] = {{world.apply({0, 0}), color, {0, 0}},
                            {world.apply({size.width, 0}), color, {0, 0}},
                            {world.apply({0, size.height}), color, {0, 0}},
                            {world.apply({size.width, size.height}), color, {0, 0}}};
    renderer.drawQuad(nullptr, quad);
}

}  // namespace engine
