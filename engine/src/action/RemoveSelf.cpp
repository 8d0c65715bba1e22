// Removal of the running node as an action.
#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<RemoveSelf> RemoveSelf::create() { return makeRef<RemoveSelf>(); }

void RemoveSelf::perform() { target_->removeFromParent(); }

}  // namespace engine
