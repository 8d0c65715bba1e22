// Building the settings panel and what its buttons do.
#include "ui/SettingLayer.h"

#include "UserPrivacy/UserPrivacy.h"
#include "app/Depths.h"
#include "bridge/DeviceCommunicator.h"
#include "data/UserData.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryText.h"
#include "ui/SoundManager.h"
#include "ui/StaticUtils.h"
#include "ui/TouchBlockLayer.h"
#include "ui/YesNoConfirmPopUpUi.h"

namespace {

// Builds a modal panel of image buttons and turns their taps into mute changes, the exit question
// or the consent popups. init adds the blocks, the dimming picture, the panel picture and the
// menu, then calls renewSoundBtns, which needs the button pointers that generateButtons has just
// set. A mute tap flips the flag in UserData, stores it and calls renewSoundBtns again, so the
// pictures and the music follow the flags in one place.
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kBase = "texture/share/img_setting_background.png";
constexpr const char* kClick = "sound/click.wav";
constexpr const char* kBgm = "sound/bgm.mp3";
constexpr const char* kSound = "texture/share/btn_sound.png";
constexpr const char* kSoundPressed = "texture/share/btn_sound_prs.png";
constexpr const char* kSfx = "texture/share/btn_sfx.png";
constexpr const char* kSfxPressed = "texture/share/btn_sfx_prs.png";
constexpr const char* kPrivacy = "UserPrivacy/gdpr_btn.png";
// The pixel picture is 4 x 4: a quarter of the screen size as scale covers the screen.
constexpr float kPixelCover = 0.25f;
constexpr uint8_t kDimOpacity = 127;
constexpr float kCloseY = 343;
constexpr float kButtonGap = 340;
constexpr float kSoundRowY = 250;
constexpr float kPrivacyY = 700;
constexpr float kPrivacyScale = 2.0f;
constexpr int kExitQuestionText = 2;
constexpr int kPopupZOrder = depth::kPopup;

// Both pictures are replaced together, so a muted button, which rests on its pressed picture,
// still changes visibly while it is held.
void showPictures(engine::MenuItemImage& button, const char* normal, const char* pressed) {
    button.setNormalImage(engine::Sprite::create(normal));
    button.setSelectedImage(engine::Sprite::create(pressed));
}

}  // namespace

engine::RefPtr<SettingLayer> SettingLayer::create() {
    engine::RefPtr<SettingLayer> layer = engine::makeRef<SettingLayer>();
    layer->init();
    return layer;
}

SettingLayer::SettingLayer() {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

void SettingLayer::init() {
    addChild(TouchBlockLayer::create(), 0);
    // Keys use the same handler as the close button, so closing by key also plays the click.
    StaticUtils::addKeyBlock(this, [this] { onXBtn(); });

    const engine::Vec2 centre(visibleWidth * 0.5f, visibleHeight * 0.5f);
    blackBg = addChild(engine::Sprite::create(kPixel));
    blackBg->setPosition(centre);
    blackBg->setScale(visibleWidth * kPixelCover, visibleHeight * kPixelCover);
    blackBg->setColor(engine::Color3B::black());
    // 127 of 255 is about half, so the screen below stays visible through the black.
    blackBg->setOpacity(kDimOpacity);

    baseBg = addChild(engine::Sprite::create(kBase));
    baseBg->setPosition(centre);

    generateButtons();
    renewSoundBtns();
}

void SettingLayer::generateButtons() {
    // The buttons live inside the panel, so their callbacks never outlive it.
    const float middle = visibleWidth * 0.5f;
    // At a visible size of 1080 x 1920 the row is at y 1210 with buttons at x 200, 540 and 880.
    // The close button's y is instead counted from the bottom edge, so it does not move with the
    // height.
    const float soundRow = visibleHeight * 0.5f + kSoundRowY;

    engine::RefPtr<engine::MenuItemImage> close = engine::MenuItemImage::create(
        "texture/shop/btn_x.png", "texture/shop/btn_x_prs.png", [this](engine::MenuItem*) { onXBtn(); });
    close->setPosition(middle, kCloseY);
    // The member only observes the item. The menu made at the end of this method keeps it alive
    // once the local reference is gone, so a new button must go into that menu too.
    xBtn = close.get();

    engine::RefPtr<engine::MenuItemImage> bgm =
        engine::MenuItemImage::create(kSound, kSoundPressed, [this](engine::MenuItem*) { onBgmBtn(); });
    bgm->setPosition(middle - kButtonGap, soundRow);
    bgmBtn = bgm.get();

    engine::RefPtr<engine::MenuItemImage> sfx =
        engine::MenuItemImage::create(kSfx, kSfxPressed, [this](engine::MenuItem*) { onSfxBtn(); });
    sfx->setPosition(middle, soundRow);
    sfxBtn = sfx.get();

    engine::RefPtr<engine::MenuItemImage> exit =
        engine::MenuItemImage::create("texture/share/btn_exit.png", "texture/share/btn_exit_prs.png",
                                      [this](engine::MenuItem*) { onExitBnt(); });
    exit->setPosition(middle + kButtonGap, soundRow);
    exitBtn = exit.get();

    engine::RefPtr<engine::MenuItemImage> privacy = engine::MenuItemImage::create(
        kPrivacy, kPrivacy, [this](engine::MenuItem*) { onPrivacyPolicyBtn(); });
    privacy->setPosition(middle, visibleHeight * 0.5f + kPrivacyY);
    privacy->setScale(kPrivacyScale);
    // Asked once, while building: an open panel does not follow a later change. The item joins the
    // menu either way, so the pointer is set even where the button is hidden.
    const bool consentApplies = UserPrivacy::isCountryState();
    privacy->setVisible(consentApplies);
    privacy->setEnabled(consentApplies);
    privacyBtn = privacy.get();

    // With the menu at (0, 0) the item positions above are the panel's own coordinates.
    addChild(engine::Menu::create({close, bgm, sfx, exit, privacy}))->setPosition(0, 0);
}

void SettingLayer::renewSoundBtns() {
    // Safe to repeat in either state: stopBgm acts only on playing music, and the other branch
    // starts the track only when none plays.
    if (UserData::getInstance()->isMuteBgm) {
        showPictures(*bgmBtn, kSoundPressed, kSound);
        SoundManager::stopBgm();
    } else {
        showPictures(*bgmBtn, kSound, kSoundPressed);
        // Opening the panel while the music plays must not start the track over.
        if (!SoundManager::isPlayBgm()) SoundManager::playBgm(kBgm, true);
    }
    // Effects need only their pictures changed here, because effectSound reads the flag at each
    // call. Effects already playing run on.
    if (UserData::getInstance()->isMuteSfx) {
        showPictures(*sfxBtn, kSfxPressed, kSfx);
    } else {
        showPictures(*sfxBtn, kSfx, kSfxPressed);
    }
}

void SettingLayer::onXBtn() {
    // The removal comes last because it can release the panel; nothing may use its members after
    // that.
    SoundManager::effectSound(kClick, false);
    removeFromParent();
}

void SettingLayer::onBgmBtn() {
    UserData& user = *UserData::getInstance();
    // The flip must come before renewSoundBtns, which reads the flag: false becomes true, is
    // stored, and the music stops. On the way back playBgm would refuse to start if the flag were
    // still true.
    user.isMuteBgm = !user.isMuteBgm;
    engine::SettingsStore::shared().setBool(UserData::kIsMuteBgmKey, user.isMuteBgm);
    renewSoundBtns();
    SoundManager::effectSound(kClick, false);
}

void SettingLayer::onSfxBtn() {
    UserData& user = *UserData::getInstance();
    user.isMuteSfx = !user.isMuteSfx;
    engine::SettingsStore::shared().setBool(UserData::kIsMuteSfxKey, user.isMuteSfx);
    renewSoundBtns();
    // Played after the flip, since effectSound checks the new flag: going from muted to unmuted
    // clicks, the other way stays silent.
    SoundManager::effectSound(kClick, false);
}

void SettingLayer::onExitBnt() {
    askExitQuestion(*this);
    SoundManager::effectSound(kClick, false);
}

void SettingLayer::askExitQuestion(engine::Node& parent) {
    engine::RefPtr<YesNoConfirmPopUpUi> popup = YesNoConfirmPopUpUi::create();
    popup->getNameLabel()->setString(CountryText::getInstance()->getTypeText(kExitQuestionText));
    // The size is renewed after the text is set, so that it is worked out for the question and not
    // for the earlier text.
    popup->renewNameLabelSize();
    parent.addChild(popup, kPopupZOrder);
    // The callback captures nothing, so it does not depend on a settings panel being open; any
    // node can be the parent.
    popup->setYesFunc([] {
        // Every write is already committed; the checkpoint puts it in the database file before the end.
        engine::SettingsStore::shared().flush();
        DeviceCommunicator::killApp();
    });
}

void SettingLayer::onPrivacyPolicyBtn() {
    // Target and callback are set before the popup is created. The result is ignored here.
    UserPrivacy::setTarget(this);
    UserPrivacy::setPopupEndedCallback([](UPResultType) {});
    UserPrivacy::createPrivacyGuidePopup();
}
