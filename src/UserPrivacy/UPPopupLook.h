// The look and motion the three consent popups share: labels, the rounded box, the button pair, pop-in
// and shrink-away.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

class UPPopupLook {
public:
    UPPopupLook() = delete;

    static constexpr const char* kBoldFont = "UserPrivacy/NotoSans-Bold.ttf";
    static constexpr const char* kRegularFont = "UserPrivacy/NotoSans-Regular.ttf";
    static constexpr engine::Color3B kTitleColor{238, 202, 68};
    static constexpr engine::Color3B kTextColor{98, 98, 98};
    static constexpr engine::Color3B kLightTextColor{112, 112, 112};

    // A label anchored at its top centre, at x 0: `maxLineWidth` 0 leaves it unwrapped.
    static engine::RefPtr<engine::Label> createLabel(
        const std::string& text, const char* font, float size, engine::Color3B color, float maxLineWidth = 0,
        engine::TextHAlignment alignment = engine::TextHAlignment::Left);
    // The yellow title, at y 0 of the content node.
    static engine::RefPtr<engine::Label> createTitle(const std::string& text);
    // The two sentences that open the agreement and the notice popups, below `title`.
    static engine::RefPtr<engine::Label> createIntro(const engine::Label& title);
    // The y of a label's bottom edge (labels hang from their top centre).
    static float bottomOf(const engine::Node& label);

    // Two image buttons (the same picture normal and pressed) in one menu at
    // the content node's origin, at (-180, buttonY) and (180, buttonY). A press
    // runs its action (when there is one), then `afterPress` (which disables
    // both and closes the popup), holding `popup` alive meanwhile.
    struct Buttons {
        engine::RefPtr<engine::Menu> menu;
        engine::RefPtr<engine::MenuItemImage> left;
        engine::RefPtr<engine::MenuItemImage> right;
    };
    static Buttons createButtons(engine::Node& popup, float buttonY, const std::string& leftPicture,
                                 std::function<void()> leftAction, const std::string& rightPicture,
                                 std::function<void()> rightAction, std::function<void()> afterPress);
    static void disable(const Buttons& buttons);
    // The popup takes every key while it shows; Escape and the back key press `back` (when there is one
    // and it is enabled), as a finger would.
    static void addKeyBlock(engine::Node& popup, engine::MenuItemImage* back);

    // The rounded box behind `content`, added to `popup` at z -1, reaching 30
    // above the content's top and 105 below the buttons' centres and centred on
    // the popup's origin; moves the content node to match.
    static void addBox(engine::Node& popup, engine::Node& content, float buttonY);

    // The popup at the centre of the visible area.
    static void placeAtCentre(engine::Node& popup);
    // Scale 0, `delay` seconds, then up to 1 in 0.5 s with back-out easing.
    static void popIn(engine::Node& popup, float delay);
    // Down to 0 in 0.5 s with back-in easing, then the popup removes itself.
    static void shrinkAway(engine::Node& popup);
};
