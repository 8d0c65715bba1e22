// The setting guide: title, body, the setting to switch, back and OK, and the polling of the device.
#include "UserPrivacy/UPSettingPopup.h"

#include <utility>

#include "UserPrivacy/UPDeviceCommunicator.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace {

constexpr const char* kBody =
    "You can agree or disagree on our privacy policy. You can change the status anytime if you need to "
    "change "
    "it.";
constexpr const char* kLeftPicture = "UserPrivacy/pop_btn_back_gray.png";
constexpr const char* kRightPicture = "UserPrivacy/pop_btn_okay.png";
constexpr const char* kLoadingPicture = "UserPrivacy/loading.png";
constexpr float kTextFontSize = 35;
constexpr float kLineWidth = 820;
constexpr float kGapBelowTitle = 30;
constexpr float kGapBelowBody = 60;
constexpr float kButtonsBelowSettingLine = 145;
// About 30% of full opacity (76 of 255).
constexpr uint8_t kDimmedOpacity = 76;
constexpr float kCheckSeconds = 1.0f;
// With a pop-in delay of 0.5 the popup needs 0.5 + 0.5 = 1 second to reach full size, which is
// also when the settings open.
constexpr float kOpenSettingsSeconds = 1.0f;
constexpr const char* kCheckKey = "check ads setting";
constexpr const char* kOpenSettingsKey = "go setting view";

}  // namespace

engine::RefPtr<UPSettingPopup> UPSettingPopup::create(EndedCallback endedCallback, Callback backCallback,
                                                      bool agree, float delaySeconds) {
    engine::RefPtr<UPSettingPopup> popup = engine::makeRef<UPSettingPopup>(agree);
    popup->init(std::move(endedCallback), std::move(backCallback), delaySeconds);
    return popup;
}

UPSettingPopup::~UPSettingPopup() = default;

// The wording follows the device's switch, which is an opt-out: agreeing means the opt-out must be
// disabled, disagreeing means it must be enabled.
std::string UPSettingPopup::getSettingText() const {
    return agree ? "Google Setting - Ads - Disable opt out of interest-based ads"
                 : "Google Setting - Ads - Enable opt out of interest-based ads";
}

// The order matters. The texts give the buttons' y, the key handler needs the left button, and the
// loading sprite copies the right button's position. addBox() then moves the content node with all
// of them in it.
void UPSettingPopup::init(EndedCallback endedCallback, Callback backCallback, float delaySeconds) {
    content = engine::Node::create();
    addChild(content);
    const float buttonY = generateTexts();
    generateButtons(buttonY, std::move(endedCallback), std::move(backCallback));
    UPPopupLook::addKeyBlock(*this, buttons.left.get());
    generateLoading();
    UPPopupLook::addBox(*this, *content, buttonY);
    UPPopupLook::placeAtCentre(*this);
    onPopup(delaySeconds);

    // OK starts disabled even if the device already matches; the first check, one second later, is
    // what can enable it.
    buttons.right->setEnabled(false);
    buttons.right->setOpacity(kDimmedOpacity);
    loading->setVisible(true);
    schedule([this](float) { checkDeviceSetting(); }, kCheckSeconds, kCheckKey);
    scheduleOnce([] { UPDeviceCommunicator::openSettingView(); }, kOpenSettingsSeconds, kOpenSettingsKey);
}

// Stacks the labels downward and returns the y for the button centres. With heights of 100, 200
// and 80, the body starts at -130 and ends at -330, the setting line starts at -390 and ends at
// -470, and the buttons go to -615.
float UPSettingPopup::generateTexts() {
    titleLabel = UPPopupLook::createTitle(agree ? "TURN ON" : "TURN OFF");
    content->addChild(titleLabel);

    bodyLabel = UPPopupLook::createLabel(kBody, UPPopupLook::kBoldFont, kTextFontSize,
                                         UPPopupLook::kTextColor, kLineWidth);
    bodyLabel->setPositionY(-(titleLabel->getContentSize().height + kGapBelowTitle));
    content->addChild(bodyLabel);

    settingLabel =
        UPPopupLook::createLabel(getSettingText(), UPPopupLook::kRegularFont, kTextFontSize,
                                 UPPopupLook::kLightTextColor, kLineWidth, engine::TextHAlignment::Center);
    settingLabel->setPositionY(UPPopupLook::bottomOf(*bodyLabel) - kGapBelowBody);
    content->addChild(settingLabel);

    return UPPopupLook::bottomOf(*settingLabel) - kButtonsBelowSettingLine;
}

void UPSettingPopup::generateButtons(float buttonY, EndedCallback endedCallback, Callback backCallback) {
    // The result is fixed here from the agree flag and captured by value. It matches the device
    // when OK is pressed, because checkDeviceSetting() enables OK only on a match.
    const UPResultType result = agree ? UP_AGREED : UP_DISAGREED;
    buttons = UPPopupLook::createButtons(
        *this, buttonY, kLeftPicture, std::move(backCallback), kRightPicture,
        [endedCallback = std::move(endedCallback), result] {
            if (endedCallback) endedCallback(result);
        },
        [this] { afterPress(); });
    content->addChild(buttons.menu);
}

void UPSettingPopup::generateLoading() {
    loading = engine::Sprite::create(kLoadingPicture);
    // The menu sits at the content node's origin, so the button's position can be used unchanged
    // for a direct child of the content node.
    loading->setPosition(buttons.right->getPosition());
    // One full turn per second, without end. The checks only show or hide the sprite and never
    // restart the turning.
    loading->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, -360)));
    content->addChild(loading);
}

// Agreeing needs isADID() true and disagreeing needs it false. The comparison comes before the new
// request, so a value fetched by that request counts at the next tick at the earliest. While the
// two match, no request is made from here.
void UPSettingPopup::checkDeviceSetting() {
    const bool matches = UPDeviceCommunicator::isADID() == agree;
    buttons.right->setEnabled(matches);
    buttons.right->setOpacity(matches ? 255 : kDimmedOpacity);
    loading->setVisible(!matches);
    if (!matches) UPDeviceCommunicator::getADID();
}

// Runs after the button's own action, so the callback may already have put the next popup on
// screen when this one starts to shrink.
void UPSettingPopup::afterPress() {
    UPPopupLook::disable(buttons);
    // A popup that is going neither polls the device (which could enable OK again) nor opens its settings.
    unschedule(kCheckKey);
    unschedule(kOpenSettingsKey);
    offPopup();
}

void UPSettingPopup::onPopup(float delaySeconds) { UPPopupLook::popIn(*this, delaySeconds); }

void UPSettingPopup::offPopup() { UPPopupLook::shrinkAway(*this); }
