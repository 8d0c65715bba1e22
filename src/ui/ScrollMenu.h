// The button menu of scrolling lists: it lets every touch through and fires only on a tap, never on a drag.
#pragma once

#include <vector>

#include "engine/ui/Menu.h"

// The engine's menu with two changes. Its listener does not swallow, so the
// list below gets the same touch and scrolls. And a press becomes a cancel as
// soon as the finger has been more than kTapSquare units from where it went
// down along either axis (a square, not a circle: 30 itself still counts).
// A finger that comes back into the square moves the selection again, but the
// press stays a drag and fires nothing.
//
// Like the engine's menu, it takes the visible size with its anchor at the
// centre, ignored for positioning, and starts at the visible centre: callers
// place it (usually at (0, 0), where the items' positions are the parent's).
class ScrollMenu : public engine::Menu {
    friend struct engine::RefFactory;

public:
    static constexpr float kTapSquare = 30;

    // The items up to the first null: ScrollMenu::create(item, nullptr).
    template <typename... More>
    static engine::RefPtr<ScrollMenu> create(const engine::RefPtr<engine::MenuItem>& item,
                                             const More&... more) {
        return createWithItems(item, {engine::RefPtr<engine::MenuItem>(more)...});
    }
    // `item`, then the entries of `more` up to the first null.
    static engine::RefPtr<ScrollMenu> createWithItems(
        const engine::RefPtr<engine::MenuItem>& item,
        const std::vector<engine::RefPtr<engine::MenuItem>>& more);
    static engine::RefPtr<ScrollMenu> createWithItem(const engine::RefPtr<engine::MenuItem>& item);
    static engine::RefPtr<ScrollMenu> createWithArray(
        const std::vector<engine::RefPtr<engine::MenuItem>>& items);

    // Sets the geometry above, adds the items (z = index), starts listening
    // and keeps the first item as btn. Call once.
    bool initWithArray(const std::vector<engine::RefPtr<engine::MenuItem>>& items);

    // True while the current press can still become a tap: from the touch's
    // start until it leaves the tap square or ends.
    virtual bool getTesttes() const { return testtes; }
    virtual void setTesttes(bool value) { testtes = value; }
    // The first item (null for an empty menu); the menu's child ownership keeps it.
    // A cell shows its pressed look while getBtn()->isSelected() and getTesttes().
    virtual engine::MenuItem* getBtn() const { return btn; }
    virtual void setBtn(engine::MenuItem* item) { btn = item; }

    // World points of the current (or last) touch.
    engine::Vec2 getTouchStartPos() const { return touchStartPos; }
    engine::Vec2 getTouchNowPos() const { return touchNowPos; }
    engine::Vec2 getTouchEndPos() const { return touchEndPos; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    ScrollMenu();

private:
    bool insideTapSquare(engine::Vec2 point) const;

    engine::Vec2 touchStartPos;
    engine::Vec2 touchNowPos;
    engine::Vec2 touchEndPos;
    bool testtes = false;
    engine::MenuItem* btn = nullptr;
};
