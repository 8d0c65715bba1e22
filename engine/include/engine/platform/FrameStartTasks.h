// Work that other threads hand to the main thread for the start of its next drawn frame.
#pragma once

#include "engine/base/MainThreadQueue.h"

namespace engine {

// Run by the graphics device when a window frame begins, before anything is
// drawn: for example the upload of a picture decoded in the background, so it
// is on the device in the frame after its decode ends. Kept apart from the
// scheduler's queue, whose tasks are the application's own completions.
MainThreadQueue& frameStartTasks();

}  // namespace engine
