// The root node of the full visible size.
#include "engine/scene/Scene.h"

#include "engine/scene/Visible.h"

namespace engine {

RefPtr<Scene> Scene::create() { return RefPtr<Scene>(new Scene()); }

Scene::Scene() { setContentSize(visibleSize()); }

}  // namespace engine
