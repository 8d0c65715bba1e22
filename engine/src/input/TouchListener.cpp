// Creation of touch listeners.
#include "engine/input/TouchListener.h"

namespace engine {

RefPtr<TouchListener> TouchListener::create() { return makeRef<TouchListener>(); }

}  // namespace engine
