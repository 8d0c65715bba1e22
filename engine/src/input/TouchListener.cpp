// Creation of touch listeners, and the settings that the dispatcher keeps with its order.
#include "engine/input/TouchListener.h"

#include "engine/input/TouchDispatcher.h"

namespace engine {

RefPtr<TouchListener> TouchListener::create() { return makeRef<TouchListener>(); }

void TouchListener::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (dispatcher_ && node_) dispatcher_->mirrorEnabled(*this);
}

void TouchListener::setAskedOnlyInsideClip(bool only) {
    if (only == askedOnlyInsideClip_) return;
    askedOnlyInsideClip_ = only;
    // The dispatcher's kept order records the setting of each attached listener.
    if (dispatcher_ && node_) dispatcher_->invalidateSceneOrder();
}

}  // namespace engine
