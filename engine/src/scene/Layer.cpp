// The full-screen node of screens and overlays.
#include "engine/scene/Layer.h"

#include "engine/scene/Visible.h"

namespace engine {

RefPtr<Layer> Layer::create() { return RefPtr<Layer>(new Layer()); }

Layer::Layer() { setContentSize(visibleSize()); }

}  // namespace engine
