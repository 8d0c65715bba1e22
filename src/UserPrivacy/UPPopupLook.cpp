// Shared pieces of the consent popups.
#include "UserPrivacy/UPPopupLook.h"

#include <utility>

#include "engine/action/DelayTime.h"
#include "engine/action/EaseBack.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "ui/StaticUtils.h"

namespace {

constexpr float kTitleFontSize = 72;
constexpr float kIntroFontSize = 32;
constexpr float kIntroLineWidth = 820;
// Layout runs downward from the title's top edge at y 0, so gaps are subtracted and the y of each
// later element is negative.
constexpr float kGapBelowTitle = 30;
constexpr float kButtonX = 180;
constexpr float kBoxAboveContent = 30;
constexpr float kBoxBelowButtons = 105;
constexpr float kPopSeconds = 0.5f;
constexpr const char* kBoxRound = "UserPrivacy/pop_box_round.png";
constexpr const char* kBoxMid = "UserPrivacy/pop_box_mid.png";

// Builds one button whose press runs `action`, then `afterPress`. An empty `action` is skipped,
// but `afterPress` is called unchecked and must hold a function. The popup is captured by
// reference, so the button must not be pressed after the popup is gone.
engine::RefPtr<engine::MenuItemImage> button(engine::Node& popup, const std::string& picture, float x,
                                             float y, std::function<void()> action,
                                             std::function<void()> afterPress) {
    engine::RefPtr<engine::MenuItemImage> item = engine::MenuItemImage::create(
        picture, picture,
        [&popup, action = std::move(action), afterPress = std::move(afterPress)](engine::MenuItem*) {
            // The answer may take the popup's parent away; the popup must outlive its own close.
            const engine::RefPtr<engine::Node> alive(&popup);
            if (action) action();
            afterPress();
        });
    item->setPosition(x, y);
    return item;
}

}  // namespace

// The top-centre anchor makes a label grow downward from its y, however many lines the text wraps
// to. createIntro() and bottomOf() depend on this anchor when they stack labels.
engine::RefPtr<engine::Label> UPPopupLook::createLabel(const std::string& text, const char* font, float size,
                                                       engine::Color3B color, float maxLineWidth,
                                                       engine::TextHAlignment alignment) {
    engine::RefPtr<engine::Label> label = engine::Label::createWithTTF(text, font, size);
    label->setTextColor(color);
    label->setMaxLineWidth(maxLineWidth);
    label->setHorizontalAlignment(alignment);
    label->setAnchorPoint({0.5f, 1.0f});
    label->setPosition(0, 0);
    return label;
}

engine::RefPtr<engine::Label> UPPopupLook::createTitle(const std::string& text) {
    return createLabel(text, kBoldFont, kTitleFontSize, kTitleColor);
}

engine::RefPtr<engine::Label> UPPopupLook::createIntro(const engine::Label& title) {
    // The two sentences are joined by a line separator (U+2028), with no space.
    engine::RefPtr<engine::Label> intro = createLabel(
        "In accordance with GDPR, this notice will tell you about our privacy policy."
        "\xE2\x80\xA8"
        "In order to receive better rewards and personalized contents, please read below.",
        kBoldFont, kIntroFontSize, kTextColor, kIntroLineWidth);
    // With a title 100 high, the intro's top edge lands at -(100 + 30) = -130.
    intro->setPositionY(-(title.getContentSize().height + kGapBelowTitle));
    return intro;
}

// Holds only for an unscaled label with the anchor createLabel() sets: at y -130 with height 80,
// the bottom is at -210.
float UPPopupLook::bottomOf(const engine::Node& label) {
    return label.getPositionY() - label.getContentSize().height;
}

UPPopupLook::Buttons UPPopupLook::createButtons(
    engine::Node& popup, float buttonY, const std::string& leftPicture, std::function<void()> leftAction,
    const std::string& rightPicture, std::function<void()> rightAction, std::function<void()> afterPress) {
    Buttons buttons;
    // The left button gets a copy of `afterPress`, because the right one still needs it; only the
    // last use may move it.
    buttons.left = button(popup, leftPicture, -kButtonX, buttonY, std::move(leftAction), afterPress);
    buttons.right =
        button(popup, rightPicture, kButtonX, buttonY, std::move(rightAction), std::move(afterPress));
    buttons.menu = engine::Menu::create({buttons.left, buttons.right});
    buttons.menu->setPosition(0, 0);
    return buttons;
}

// Both buttons must exist, as they do after createButtons(). Disabling the left one also stops the
// Escape and back keys where it was given to addKeyBlock().
void UPPopupLook::disable(const Buttons& buttons) {
    buttons.left->setEnabled(false);
    buttons.right->setEnabled(false);
}

void UPPopupLook::addKeyBlock(engine::Node& popup, engine::MenuItemImage* back) {
    // The button belongs to the popup, so the handler never outlives it.
    StaticUtils::addKeyBlock(&popup, [back] {
        // The enabled check keeps a second key press from running the action again while the popup
        // shrinks away.
        if (back != nullptr && back->isEnabled()) back->activate();
    });
}

// Call this once the buttons' y is final, since the height is derived from it. For buttonY -400
// the height is 105 + 400 + 30 = 535, so the straight part spans y -267.5 to 267.5. The rounded
// caps are added outside that span.
void UPPopupLook::addBox(engine::Node& popup, engine::Node& content, float buttonY) {
    const float height = kBoxBelowButtons - buttonY + kBoxAboveContent;
    const float half = height / 2;

    engine::RefPtr<engine::Sprite> top = engine::Sprite::create(kBoxRound);
    top->setAnchorPoint({0.5f, 0.0f});
    top->setPosition(0, half);
    popup.addChild(top, -1);

    engine::RefPtr<engine::Sprite> middle = engine::Sprite::create(kBoxMid);
    middle->setAnchorPoint({0.5f, 1.0f});
    middle->setPosition(0, half);
    // The scale equals the wanted height, so the picture fills the gap between the caps exactly
    // only if it is one unit tall.
    middle->setScaleY(height);
    popup.addChild(middle, -1);

    engine::RefPtr<engine::Sprite> bottom = engine::Sprite::create(kBoxRound);
    bottom->setAnchorPoint({0.5f, 0.0f});
    // The same cap picture is mirrored about its anchor at the lower edge, so it hangs down from
    // there instead of covering the middle piece.
    bottom->setScaleY(-1);
    bottom->setPosition(0, -half);
    popup.addChild(bottom, -1);

    // In the example above the content moves to 267.5 - 30 = 237.5. The button centres then lie at
    // 237.5 - 400 = -162.5, which is 105 above the lower edge at -267.5.
    content.setPositionY(half - kBoxAboveContent);
}

void UPPopupLook::placeAtCentre(engine::Node& popup) {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    popup.setPosition(visible.width * 0.5f, visible.height * 0.5f);
}

// Running actions are stopped first, so that an unfinished shrink can neither fight over the scale
// nor remove the popup later. The scale drops to 0 at once, which keeps the popup unseen during
// the delay.
void UPPopupLook::popIn(engine::Node& popup, float delay) {
    popup.stopAllActions();
    popup.setScale(0);
    popup.runAction(
        engine::Sequence::create(engine::DelayTime::create(delay),
                                 engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, 1))));
}

// Stopping the actions also cancels a pop-in that is still waiting or growing. The popup stays in
// its parent until the 0.5 seconds are over, so its buttons have to be disabled beforehand.
void UPPopupLook::shrinkAway(engine::Node& popup) {
    popup.stopAllActions();
    popup.runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::ScaleTo::create(kPopSeconds, 0)), engine::RemoveSelf::create()));
}
