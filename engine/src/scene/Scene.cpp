// The root node of the full visible size.
#include "engine/scene/Scene.h"

#include "engine/scene/Visible.h"

namespace engine {

RefPtr<Scene> Scene::create() { return makeRef<Scene>(); }

Scene::Scene() { setContentSize(visibleSize()); }

}  // namespace engine
