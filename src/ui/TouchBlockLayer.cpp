// The touch block: one swallowing listener that claims every touch; moves and ends do nothing.
#include "ui/TouchBlockLayer.h"

#include "engine/input/TouchListener.h"

engine::RefPtr<TouchBlockLayer> TouchBlockLayer::create() {
    engine::RefPtr<TouchBlockLayer> layer = engine::makeRef<TouchBlockLayer>();
    engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](const engine::Touch&) { return true; };
    layer->addTouchListener(listener);
    return layer;
}

TouchBlockLayer::TouchBlockLayer() = default;
