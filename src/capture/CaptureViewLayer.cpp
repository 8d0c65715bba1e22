// Building the capture screen and what its buttons do: frame toggle, screenshot with the rate question,
// share, close and the hashtag pages.
#include "capture/CaptureViewLayer.h"

#include <string>

#include "app/GameDirector.h"
#include "app/ViewSpaceManager.h"
#include "bridge/AnalyticsCommunicator.h"
#include "bridge/CaptureAndShareCommunicator.h"
#include "bridge/DeviceCommunicator.h"
#include "bridge/PageAddressUtil.h"
#include "capture/CaptureAndShareManager.h"
#include "data/UserData.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryText.h"
#include "ui/SoundManager.h"
#include "ui/StaticUtils.h"
#include "ui/YesNoConfirmPopUpUi.h"
#include "view/ViewSpace.h"

namespace {

// Runs the capture screen: init() builds masks, buttons and hashtag text, and the button handlers
// then work on the stored frame type. That type decides both what the masks show and which frame
// the capture manager is asked for. Pictures are written frames after the request, so counting a
// screenshot and asking for a rating wait in a callback that holds the layer. Shares pass no such
// callback and leave the count alone.
constexpr const char* kClickSound = "sound/click.wav";
constexpr const char* kUiPrefix = "texture/ui/";
constexpr const char* kMaskImage = "texture/share/pixel.png";
constexpr const char* kHashTagFont = "fonts/BMJUA_otf.otf";
constexpr float kHashTagFontSize = 45;
constexpr int kRateTextId = 5;
constexpr int kHashTagTextId = 9;

// The mask picture is 4 x 4 pixels: a quarter of a length as scale covers that length.
constexpr float kMaskScale = 0.25f;
constexpr engine::Color3B kMaskColor{175, 175, 175};
constexpr engine::Color3B kHashTagColor{93, 93, 93};

constexpr const char* kAnalyticsCategory = "Google Analytics";
constexpr const char* kAnalyticsAction = "Complete";

std::string uiImage(const std::string& name) { return kUiPrefix + name; }

// The click sound belongs to the button, not to the handler: a handler called directly, as the key
// block does with onCloseBtn(), is silent.
engine::RefPtr<engine::MenuItemImage> imageButton(const std::string& normal, const std::string& pressed,
                                                  engine::Vec2 position, std::function<void()> action) {
    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(normal, pressed, [action = std::move(action)](engine::MenuItem*) {
            SoundManager::effectSound(kClickSound, false);
            action();
        });
    button->setPosition(position);
    return button;
}

CaptureAndShareManager* captureManager() { return GameDirector::getInstance()->getCaptureAndShareManager(); }

// A missing manager or a canvas that is not a ViewSpace counts as holding no stickers.
bool canvasHoldsStickers() {
    ViewSpaceManager* manager = GameDirector::getInstance()->getViewSpaceManager();
    ViewSpace* canvas = manager ? manager->getViewSpace() : nullptr;
    return canvas && !canvas->getStickerVec().empty();
}

}  // namespace

engine::RefPtr<CaptureViewLayer> CaptureViewLayer::create() {
    engine::RefPtr<CaptureViewLayer> layer = engine::makeRef<CaptureViewLayer>();
    layer->init();
    return layer;
}

CaptureViewLayer::CaptureViewLayer() = default;

// The order matters: the visible size comes first because masks, buttons and label are placed by
// it, and renewCaptureType() comes last because it uses both masks and the frame button without
// null checks.
void CaptureViewLayer::init() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
    CaptureAndShareCommunicator::checkAllPermission();
    StaticUtils::addTouchBlock(this, 0);
    StaticUtils::addKeyBlock(this, [this] { onCloseBtn(); });
    // With nothing stored yet the square frame (0) is chosen.
    captureType = engine::SettingsStore::shared().getInteger(kCaptureTypeKey, 0);
    generateMask();
    generateBtns();
    generateLabel();
    renewCaptureType();
}

void CaptureViewLayer::generateMask() {
    upperMask = addChild(engine::Sprite::create(kMaskImage));
    // Each mask is anchored at the screen edge it touches, so scaling makes it grow inwards from
    // that edge.
    upperMask->setAnchorPoint({0.5f, 1.0f});
    upperMask->setPosition(visibleWidth / 2, visibleHeight);
    lowerMask = addChild(engine::Sprite::create(kMaskImage));
    lowerMask->setAnchorPoint({0.5f, 0.0f});
    lowerMask->setPosition(visibleWidth / 2, 0);
    // The masks cover what the square frame leaves out, above and below it.
    const engine::Rect square = CaptureAndShareManager::frameRect(0, {visibleWidth, visibleHeight});
    // On a 720 x 1600 screen the square spans y 704 to 1424: the upper mask is 176 high (scale 44)
    // and the lower one 704 (scale 176). On 720 x 1280 the square spans 560 to 1280, so the upper
    // mask has height 0 and the lower one scale 140.
    upperMask->setScale(visibleWidth * kMaskScale, (visibleHeight - square.maxY()) * kMaskScale);
    lowerMask->setScale(visibleWidth * kMaskScale, square.minY() * kMaskScale);
    for (engine::Sprite* mask : {upperMask, lowerMask}) mask->setColor(kMaskColor);
}

void CaptureViewLayer::generateBtns() {
    const float centreX = visibleWidth / 2;
    engine::RefPtr<engine::MenuItemImage> frame =
        imageButton(uiImage("view/capture/btn_frame_1.png"), uiImage("view/capture/btn_frame_1_prs.png"),
                    {centreX, 340}, [this] { onChangeFrameBtn(); });
    engine::RefPtr<engine::MenuItemImage> screenshot = imageButton(
        uiImage("view/capture/btn_screenshot.png"), uiImage("view/capture/btn_screenshot_prs.png"),
        {centreX - 65, 190}, [this] { onCaptureBtn(); });
    engine::RefPtr<engine::MenuItemImage> share =
        imageButton(uiImage("view/capture/btn_share.png"), uiImage("view/capture/btn_share_prs.png"),
                    {centreX + 65, 190}, [this] { onShareBtn(); });
    engine::RefPtr<engine::MenuItemImage> close =
        imageButton("texture/share/btn_x.png", "texture/share/btn_x_prs.png", {visibleWidth - 88, 250},
                    [this] { onCloseBtn(); });
    engine::RefPtr<engine::MenuItemImage> insta =
        imageButton("texture/share/btn_insta.png", "texture/share/btn_insta_prs.png", {visibleWidth - 88, 65},
                    [this] { onInstaBtn(); });
    engine::RefPtr<engine::MenuItemImage> twitter =
        imageButton("texture/share/btn_twitter.png", "texture/share/btn_twitter_prs.png",
                    {visibleWidth - 193, 65}, [this] { onTwitterBtn(); });
    // A plain pointer for later picture changes; the menu created next is what holds the button
    // once the local reference ends.
    frameBtn = frame.get();
    engine::Menu* menu = addChild(engine::Menu::create({frame, screenshot, share, close, insta, twitter}));
    menu->setPosition(0, 0);
}

void CaptureViewLayer::generateLabel() {
    hashTagLabel = addChild(engine::Label::createWithTTF(
        CountryText::getInstance()->getTypeText(kHashTagTextId), kHashTagFont, kHashTagFontSize));
    // Anchored at its right end, so a longer hashtag grows to the left, away from the page
    // buttons.
    hashTagLabel->setAnchorPoint({1.0f, 0.5f});
    hashTagLabel->setPosition(visibleWidth - 260, 65);
    hashTagLabel->setColor(kHashTagColor);
}

// Needed after each change of captureType, which by itself alters nothing on screen. The button
// object stays and only its two pictures are replaced.
void CaptureViewLayer::renewCaptureType() {
    const bool square = captureType == 0;
    upperMask->setVisible(square);
    lowerMask->setVisible(square);
    const std::string frame = square ? "view/capture/btn_frame_1" : "view/capture/btn_frame_2";
    frameBtn->setNormalImage(engine::Sprite::create(uiImage(frame + ".png")));
    frameBtn->setSelectedImage(engine::Sprite::create(uiImage(frame + "_prs.png")));
}

void CaptureViewLayer::onChangeFrameBtn() {
    captureType = captureType == 0 ? 1 : 0;
    // Stored at the toggle itself, so the next opening of the screen starts with this frame
    // however this one ends.
    engine::SettingsStore::shared().setInteger(kCaptureTypeKey, captureType);
    renewCaptureType();
}

void CaptureViewLayer::onCaptureBtn() {
    CaptureAndShareManager* manager = captureManager();
    // Only a picture that was written counts; the layer is kept until then.
    const engine::RefPtr<CaptureViewLayer> self(this);
    // The node drawn is the manager's target, the world layer, not this screen. The two flags mean
    // save and not share; a failed write never runs the callback, so it leaves the count
    // untouched.
    manager->captureRectRatio(manager->getTarget(), captureType, true, false,
                              [self] { self->countScreenshot(); });
}

// The count is raised in memory and written to the settings in the same step, so the two agree
// before the rate question reads it.
void CaptureViewLayer::countScreenshot() {
    UserData* user = UserData::getInstance();
    user->captureCnt += 1;
    engine::SettingsStore::shared().setInteger(UserData::kCaptureCntKey, user->captureCnt);
    // Closed meanwhile: the count stays, the question waits for the next screenshot.
    if (getParent() != nullptr) checkRateUs();
}

// Asks only with stickers on the canvas and no earlier answer. The threshold is drawn anew for
// each screenshot: a count of 1 is always too low, 2 passes only when 2 is drawn, and 3 or more
// passes with either.
void CaptureViewLayer::checkRateUs() {
    if (!canvasHoldsStickers()) return;
    if (UserData::getInstance()->isCheckRateUs) return;
    const int threshold = engine::Random::integer(2, 3);
    if (UserData::getInstance()->captureCnt < threshold) return;
    showRatePopup();
}

void CaptureViewLayer::showRatePopup() {
    engine::RefPtr<YesNoConfirmPopUpUi> created = YesNoConfirmPopUpUi::create();
    YesNoConfirmPopUpUi* popup = addChild(created, kRatePopupZOrder);
    popup->getNameLabel()->setString(CountryText::getInstance()->getTypeText(kRateTextId));
    // Comes after setString(), since the label is to be sized for the new text.
    popup->renewNameLabelSize();
    // Shared by both buttons: yes and no alike end the question for good. Merely showing the popup
    // does not set the flag, so an unanswered question can come again after a later screenshot.
    const auto answer = [] {
        UserData::getInstance()->isCheckRateUs = true;
        engine::SettingsStore::shared().setBool(UserData::kIsCheckRateUsKey, true);
    };
    popup->setYesFunc([answer] {
        // The answer is stored before the store page opens, so it is already kept when the user
        // leaves the application.
        answer();
        DeviceCommunicator::goMarket();
    });
    popup->setNoFunc(answer);
}

void CaptureViewLayer::onShareBtn() {
    CaptureAndShareManager* manager = captureManager();
    // No completion callback is passed, so a share neither raises the screenshot count nor leads
    // to the rate question.
    manager->captureRectRatio(manager->getTarget(), captureType, false, true);
}

void CaptureViewLayer::onCloseBtn() {
    // The layer may be the last holder of itself: keep it until the step is done.
    engine::RefPtr<CaptureViewLayer> self(this);
    // Optional, and run while the layer is still attached to its parent. A capture still being
    // written keeps the layer alive after removal; countScreenshot() then finds no parent and
    // skips the question.
    if (cleanCallFunc) cleanCallFunc();
    removeFromParent();
}

void CaptureViewLayer::onInstaBtn() {
    AnalyticsCommunicator::callAnalyticsEvent(kAnalyticsCategory, kAnalyticsAction, "show instagram hashtag");
    // The label's text doubles as the page's hashtag, so both pages follow the text chosen for the
    // label. It may come with or without its leading '#', as both page builders accept either
    // form.
    DeviceCommunicator::goUrlLink(PageAddressUtil::instagramTagPage(hashTagLabel->getString()).c_str());
}

void CaptureViewLayer::onTwitterBtn() {
    AnalyticsCommunicator::callAnalyticsEvent(kAnalyticsCategory, kAnalyticsAction, "show twitter hashtag");
    DeviceCommunicator::goUrlLink(PageAddressUtil::twitterSearchPage(hashTagLabel->getString()).c_str());
}
