// A layer holding menu items that tracks one touch: press, follow the finger, fire on release.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// The menu's items are its MenuItem children (added by create() or later with
// addChild). It tracks one touch at a time:
//   - began: if the menu is enabled and the touch lands on an item that is
//     enabled and visible (the menu and its ancestors visible too), that item
//     is selected and the menu claims the touch;
//   - moved: the selection follows the finger: leaving the item unselects it,
//     coming onto an item (the same one again, or another) selects that one;
//   - ended: the selected item is unselected and, if the touch ends on it,
//     activated (its callback runs);
//   - cancelled: the selected item is unselected and nothing fires.
// Where items overlap, the one drawn in front wins. A callback may remove the
// menu or replace the scene: the menu and the item stay alive until it returns.
// A menu that leaves the running tree in the middle of a touch drops it as if
// cancelled.
//
// Geometry: the menu has the visible size and its anchor at the centre, which
// it ignores for positioning, so the position places its bottom-left corner:
// at the default (0, 0) the items' positions are in the parent's space.
// Colour and opacity cascade to the items.
//
// Listening: the menu attaches one listener with scene-graph priority whose
// four callbacks call the virtual handlers below; a subclass overrides the
// handlers (and calls these versions). The listener swallows the touches the
// menu claims unless setSwallowTouches(false) lets them through to what lies
// below (a scrolling list under its buttons).
class Menu : public Layer {
    friend struct RefFactory;

public:
    enum class State { Waiting, TrackingTouch };

    static RefPtr<Menu> create(const std::vector<RefPtr<MenuItem>>& items = {});

    // Second stage of creation, for create() and the create functions of
    // subclasses: adds the items with z-order = index in the list (null entries
    // skipped) and starts listening. Call it once.
    virtual bool initWithItems(const std::vector<RefPtr<MenuItem>>& items);

    // A disabled menu claims no new touch; a touch it tracks goes on. On by default. Its listener is
    // disabled with it, so the dispatcher passes over it without asking: many disabled menus cost a touch
    // next to nothing.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Whether a touch the menu claims is kept from the listeners below it. On by default.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }

    State getState() const { return state_; }
    // The item under the tracked finger, or null.
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    // The front-most enabled, visible item child whose touch area contains the
    // world point, or null.
    virtual MenuItem* getItemForTouch(Vec2 worldPoint) const;

    // A menu claims only touches on an item, which clipping nodes above it hide outside their
    // rectangles: the dispatcher does not ask it about touches there. Overrides keep that promise.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

protected:
    Menu();

    void onExit() override;

private:
    void registerTouchListener();
    void selectItem(MenuItem* item);
    void stopTracking();

    bool enabled_ = true;
    bool swallowTouches_ = true;
    bool initialised_ = false;
    // Owned by the node's listener list for the menu's whole life.
    TouchListener* listener_ = nullptr;
    State state_ = State::Waiting;
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
