// The scrolling-list menu: the engine's menu, not swallowing, with the tap square on top.
#include "ui/ScrollMenu.h"

#include <cmath>

#include "engine/scene/Visible.h"

// Runs a button menu that tells taps from drags. The factories end in createWithArray(), which
// hands out a menu only if initWithArray() succeeds. A touch then sets its start point, a move
// outside the tap square clears testtes, and the end goes to the engine's menu as an end or a
// cancel depending on that flag and the end point. Here a null first item gives an empty list, and
// the first null in `more` ends it.
engine::RefPtr<ScrollMenu> ScrollMenu::createWithItems(
    const engine::RefPtr<engine::MenuItem>& item, const std::vector<engine::RefPtr<engine::MenuItem>>& more) {
    std::vector<engine::RefPtr<engine::MenuItem>> items;
    if (item) {
        items.push_back(item);
        for (const engine::RefPtr<engine::MenuItem>& next : more) {
            if (!next) break;
            items.push_back(next);
        }
    }
    return createWithArray(items);
}

engine::RefPtr<ScrollMenu> ScrollMenu::createWithItem(const engine::RefPtr<engine::MenuItem>& item) {
    return create(item, nullptr);
}

engine::RefPtr<ScrollMenu> ScrollMenu::createWithArray(
    const std::vector<engine::RefPtr<engine::MenuItem>>& items) {
    engine::RefPtr<ScrollMenu> menu = engine::makeRef<ScrollMenu>();
    if (!menu->initWithArray(items)) return nullptr;
    return menu;
}

ScrollMenu::ScrollMenu() = default;

bool ScrollMenu::initWithArray(const std::vector<engine::RefPtr<engine::MenuItem>>& items) {
    setEnabled(true);
    const engine::Size window = engine::visibleSize();
    setContentSize(window);
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(window.width * 0.5f, window.height * 0.5f);
    if (!initWithItems(items)) return false;
    setSwallowTouches(false);
    btn = items.empty() ? nullptr : items.front().get();
    return true;
}

bool ScrollMenu::onTouchBegan(const engine::Touch& touch) {
    // A second finger while one press is tracked must not move that press's square or revive it.
    if (getState() == State::Waiting) {
        touchStartPos = touch.getLocation();
        touchNowPos = touchStartPos;
        testtes = true;
    }
    return Menu::onTouchBegan(touch);
}

void ScrollMenu::onTouchMoved(const engine::Touch& touch) {
    touchNowPos = touch.getLocation();
    if (!insideTapSquare(touchNowPos)) {
        // Clearing the flag is final for this press: from a start at x = 100, a move to 131 clears
        // it, and coming back to 120 does not set it again.
        testtes = false;
        return;
    }
    Menu::onTouchMoved(touch);
}

void ScrollMenu::onTouchEnded(const engine::Touch& touch) {
    touchEndPos = touch.getLocation();
    // The end point is tested as well, for a finger that lifts outside the square without a move
    // reported there.
    const bool tap = testtes && insideTapSquare(touchEndPos);
    // Cleared before the engine's menu runs, so code called from there already sees getTesttes()
    // as false.
    testtes = false;
    if (tap) {
        Menu::onTouchEnded(touch);
    } else {
        Menu::onTouchCancelled(touch);
    }
}

bool ScrollMenu::insideTapSquare(engine::Vec2 point) const {
    return std::fabs(point.x - touchStartPos.x) <= kTapSquare &&
           std::fabs(point.y - touchStartPos.y) <= kTapSquare;
}
