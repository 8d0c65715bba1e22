// Menu items: pressed state, enable flag and the callback.
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the last count on this item or replace itself while it runs.
    const RefPtr<MenuItem> keep(this);
    const Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

void MenuItem::describe(Properties& properties) const {
    Node::describe(properties);
    properties.emplace_back("enabled", enabled_ ? "true" : "false");
}

}  // namespace engine
