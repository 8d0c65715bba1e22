// A wait inside a sequence.
#include "engine/action/DelayTime.h"

namespace engine {

RefPtr<DelayTime> DelayTime::create(float durationSeconds) { return makeRef<DelayTime>(durationSeconds); }

}  // namespace engine
