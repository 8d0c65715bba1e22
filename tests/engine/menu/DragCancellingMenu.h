// A menu for buttons inside scrolling lists, written on the engine's menu as an application would:
// it lets touches through to the list and turns a press into a cancel once the finger leaves a tap square.
#pragma once

#include <cmath>
#include <vector>

#include "engine/ui/Menu.h"

namespace testing_support {

class DragCancellingMenu : public engine::Menu {
public:
    static constexpr float kTapSquare = 30;

    static engine::RefPtr<DragCancellingMenu> create(
        const std::vector<engine::RefPtr<engine::MenuItem>>& items) {
        engine::RefPtr<DragCancellingMenu> menu = engine::makeRef<DragCancellingMenu>();
        menu->initWithItems(items);
        menu->setSwallowTouches(false);
        return menu;
    }

    // The current press can still become a tap.
    bool isStillTap() const { return stillTap_; }

    bool onTouchBegan(const engine::Touch& touch) override {
        start_ = touch.getLocation();
        stillTap_ = true;
        return Menu::onTouchBegan(touch);
    }
    void onTouchMoved(const engine::Touch& touch) override {
        if (!insideSquare(touch.getLocation())) {
            stillTap_ = false;
            return;
        }
        Menu::onTouchMoved(touch);
    }
    void onTouchEnded(const engine::Touch& touch) override {
        const bool tap = stillTap_ && insideSquare(touch.getLocation());
        stillTap_ = false;
        if (tap) {
            Menu::onTouchEnded(touch);
        } else {
            Menu::onTouchCancelled(touch);
        }
    }

private:
    bool insideSquare(engine::Vec2 point) const {
        return std::fabs(point.x - start_.x) <= kTapSquare && std::fabs(point.y - start_.y) <= kTapSquare;
    }

    engine::Vec2 start_;
    bool stillTap_ = false;
};

}  // namespace testing_support
