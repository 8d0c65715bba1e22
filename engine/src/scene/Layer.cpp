// The full-screen node of screens and overlays.
#include "engine/scene/Layer.h"

#include "engine/scene/Visible.h"

namespace engine {

RefPtr<Layer> Layer::create() { return makeRef<Layer>(); }

Layer::Layer() { setContentSize(visibleSize()); }

}  // namespace engine
