// The notice popup: title, intro, the reminder picture, got it and back.
#include "UserPrivacy/UPNoticePopup.h"

#include <utility>

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace {

// Builds the notice popup as a column in which the intro fixes the picture's place and the picture
// fixes the buttons' height. init must keep that order, and it starts the pop-in last, when the
// content is complete. A press runs its callback and then afterPress, which disables the buttons
// and shrinks the popup away.
constexpr const char* kTitle = "BUT WAIT!";
constexpr const char* kImage = "UserPrivacy/pop_img_50.png";
constexpr const char* kLeftPicture = "UserPrivacy/pop_btn_gotit.png";
constexpr const char* kRightPicture = "UserPrivacy/pop_btn_okay.png";
constexpr float kImageScale = 2;
constexpr float kGapBelowIntro = 20;
constexpr float kButtonsBelowImage = 145;

}  // namespace

engine::RefPtr<UPNoticePopup> UPNoticePopup::create(Callback gotitCallback, Callback backCallback,
                                                    float delaySeconds) {
    engine::RefPtr<UPNoticePopup> popup = engine::makeRef<UPNoticePopup>();
    popup->init(std::move(gotitCallback), std::move(backCallback), delaySeconds);
    return popup;
}

UPNoticePopup::~UPNoticePopup() = default;

void UPNoticePopup::init(Callback gotitCallback, Callback backCallback, float delaySeconds) {
    content = engine::Node::create();
    addChild(content);
    generateTexts();
    // Needs introLabel from generateTexts; the height it returns places both the buttons and the
    // box.
    const float buttonY = generateImage();
    buttons = UPPopupLook::createButtons(*this, buttonY, kLeftPicture, std::move(gotitCallback),
                                         kRightPicture, std::move(backCallback), [this] { afterPress(); });
    content->addChild(buttons.menu);
    // Must follow createButtons, which fills in the right button handed over here.
    UPPopupLook::addKeyBlock(*this, buttons.right.get());
    UPPopupLook::addBox(*this, *content, buttonY);
    UPPopupLook::placeAtCentre(*this);
    onPopup(delaySeconds);
}

void UPNoticePopup::generateTexts() {
    titleLabel = UPPopupLook::createTitle(kTitle);
    content->addChild(titleLabel);
    introLabel = UPPopupLook::createIntro(*titleLabel);
    content->addChild(introLabel);
}

float UPNoticePopup::generateImage() {
    image = engine::Sprite::create(kImage);
    image->setAnchorPoint({0.5f, 1.0f});
    image->setScale(kImageScale);
    image->setPosition(0, UPPopupLook::bottomOf(*introLabel) - kGapBelowIntro);
    content->addChild(image);
    // The content size leaves out the node's own scale, so it is multiplied in. A picture 200 high
    // with its top at -100 gives -100 - 400 - 145 = -645.
    return image->getPositionY() - image->getContentSize().height * kImageScale - kButtonsBelowImage;
}

void UPNoticePopup::afterPress() {
    // Comes first so that the buttons take no second press while the popup shrinks.
    UPPopupLook::disable(buttons);
    offPopup();
}

void UPNoticePopup::onPopup(float delaySeconds) { UPPopupLook::popIn(*this, delaySeconds); }

void UPNoticePopup::offPopup() { UPPopupLook::shrinkAway(*this); }
