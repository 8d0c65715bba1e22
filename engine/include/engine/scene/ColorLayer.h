// A solid colour rectangle of a given size: backdrops, dimmers, flashes.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The colour is the node's colour and its alpha the node's opacity, so fades
// and cascading apply to it as to any node.
class ColorLayer : public Layer {
public:
    // The full visible size.
    static RefPtr<ColorLayer> create(Color4B color);
    static RefPtr<ColorLayer> create(Color4B color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& world) override;

    ColorLayer();
};

}  // namespace engine
