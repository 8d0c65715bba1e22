// The installed keyboard.
#include "engine/ui/Keyboard.h"

namespace engine {
namespace {

// Holds one process-wide pointer to the current keyboard, null until install(), which takes no
// ownership.
Keyboard* installed = nullptr;

}  // namespace

Keyboard* Keyboard::current() { return installed; }

void Keyboard::install(Keyboard* keyboard) { installed = keyboard; }

void Keyboard::reset() {
    holder_ = nullptr;
    delegates_.clear();
}

}  // namespace engine
