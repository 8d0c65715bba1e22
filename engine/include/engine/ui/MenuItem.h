// A clickable entry of a menu: enable flag, pressed (selected) state and the callback it fires.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// A menu item does not listen to touches itself: the Menu that holds it as a
// child tracks the finger, calls selected() / unselected() as the finger comes
// onto and leaves the item, and activate() when a touch ends on it.
//
// The item's touch area (Node::hitTest) is its content rectangle, wherever its transforms and
// those of its ancestors (scale, rotation, flips) put it on screen, cut to the
// content rectangle of every ancestor that clips its children (a scroll view):
// a part of an item that is clipped away cannot be touched. The anchor
// defaults to the centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    // Replaces the callback; an empty one makes the item fire nothing.
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // Runs the callback with this item, if the item is enabled. The callback may
    // remove the item, its menu or the whole scene, or replace itself.
    virtual void activate();

    // A finger is on the item (pressed) / left it. Subclasses change their look
    // here and must call the base version.
    virtual void selected();
    virtual void unselected();
    // True from selected() until unselected(): callers read it each frame to show a pressed look.
    bool isSelected() const { return selected_; }

    // A disabled item takes no touches and fires nothing. On by default.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Adds "enabled".
    void describe(Properties& properties) const override;

protected:
    MenuItem();

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
