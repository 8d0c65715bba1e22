// Menus: one tracked touch, selection that follows the finger, the item fired on release.
#include "engine/ui/Menu.h"

#include <cassert>
#include <utility>

namespace engine {

RefPtr<Menu> Menu::create(const std::vector<RefPtr<MenuItem>>& items) {
    RefPtr<Menu> menu = makeRef<Menu>();
    menu->initWithItems(items);
    return menu;
}

Menu::Menu() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool Menu::initWithItems(const std::vector<RefPtr<MenuItem>>& items) {
    assert(!initialised_ && "initWithItems() runs once, from the menu's create()");
    if (initialised_) return false;
    initialised_ = true;
    int z = 0;
    for (const RefPtr<MenuItem>& item : items) {
        if (item) addChild(item, z);
        ++z;
    }
    registerTouchListener();
    return true;
}

void Menu::registerTouchListener() {
    RefPtr<TouchListener> listener = TouchListener::create();
    listener->setSwallowTouches(swallowTouches_);
    listener->setEnabled(enabled_);
    listener->setAskedOnlyInsideClip(true);
    // The menu owns the listener, so the handlers never outlive it.
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    listener_ = listener.get();
    addTouchListener(std::move(listener));
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (listener_) listener_->setEnabled(enabled);
}

void Menu::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

MenuItem* Menu::getItemForTouch(Vec2 worldPoint) const {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // Every menu is asked about every touch: the cheap checks go before the cast.
        if (!(*it)->isVisible() || !(*it)->hitTest(worldPoint)) continue;
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isEnabled()) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (state_ != State::Waiting || !enabled_ || !isVisibleInTree()) return false;
    MenuItem* item = getItemForTouch(touch.getLocation());
    if (!item) return false;
    state_ = State::TrackingTouch;
    selectItem(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (state_ != State::TrackingTouch) return;
    MenuItem* item = getItemForTouch(touch.getLocation());
    if (item != selectedItem_.get()) selectItem(item);
}

void Menu::onTouchEnded(const Touch& touch) {
    if (state_ != State::TrackingTouch) return;
    // The callback may remove this menu or the item: both stay alive until it returns.
    const RefPtr<Menu> keep(this);
    const RefPtr<MenuItem> item = selectedItem_;
    const bool endsOnItem = item && getItemForTouch(touch.getLocation()) == item.get();
    stopTracking();
    if (endsOnItem) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    if (state_ != State::TrackingTouch) return;
    const RefPtr<Menu> keep(this);
    stopTracking();
}

void Menu::onExit() {
    // The dispatcher sends nothing more to a menu out of the running tree, not even the end of its touch.
    stopTracking();
    Layer::onExit();
}

void Menu::selectItem(MenuItem* item) {
    const RefPtr<MenuItem> previous = std::move(selectedItem_);
    selectedItem_ = item;
    if (previous) previous->unselected();
    if (item) item->selected();
}

void Menu::stopTracking() {
    state_ = State::Waiting;
    selectItem(nullptr);
}

}  // namespace engine
