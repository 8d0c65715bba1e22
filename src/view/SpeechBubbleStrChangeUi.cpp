// Text entry for bubbles and plates: the keyboard's text, its limit, and the overlay's own end.
#include "view/SpeechBubbleStrChangeUi.h"

#include "app/LayoutBands.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TextField.h"
#include "locale/CountryText.h"
#include "ui/SoundManager.h"
#include "ui/StaticUtils.h"
#include "view/TextEntryField.h"

namespace {

// Runs a text entry overlay: a field on the keyboard, whose text is held to a byte limit and
// passed on through callbacks. init builds the field and the button and attaches the keyboard;
// then update polls the field each frame, takeFieldStr moves accepted text into nowStr, and
// changes go to the change callback. Entry finishes through either end or cancel. They share
// isEnded, so only the first call takes effect, and both clear isEnterStr, which silences update
// and the keyboard handlers.
constexpr const char* kButton = "texture/share/btn_popupbutton.png";
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kOkFont = "fonts/BMJUA_otf.otf";
constexpr const char* kClickSound = "sound/click.wav";
constexpr const char* kRemoveKey = "removeself";
constexpr float kOkFontSize = 90;
constexpr float kOkButtonY = 300;
constexpr float kFieldWidth = 480;
constexpr float kFieldHeight = 80;
constexpr float kFieldFontSize = 50;
constexpr float kFieldOffsetY = 250;
// Board and tab strip, and the top guide strip: the parts of the screen the dimming covers. The sticker
// being written on stays bright between them.
constexpr float kDimHeight = layout::kTabStripTop;
constexpr float kTopGuideHeight = 262;
// The pixel picture is 4 x 4: a quarter of a size as scale covers that size.
constexpr float kPixelCover = 0.25f;
constexpr uint8_t kDimOpacity = 178;
constexpr engine::Color3B kOkColor{238, 120, 131};
constexpr engine::Color3B kOkPressedColor{166, 84, 91};

}  // namespace

engine::RefPtr<SpeechBubbleStrChangeUi> SpeechBubbleStrChangeUi::create(const std::string& startStr,
                                                                        StrCallback changeFunc,
                                                                        StrCallback endFunc, int maxStrCnt) {
    engine::RefPtr<SpeechBubbleStrChangeUi> ui = engine::makeRef<SpeechBubbleStrChangeUi>();
    if (!ui->init(startStr, std::move(changeFunc), std::move(endFunc), maxStrCnt)) return nullptr;
    return ui;
}

SpeechBubbleStrChangeUi::SpeechBubbleStrChangeUi() {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

bool SpeechBubbleStrChangeUi::init(const std::string& start, StrCallback changeFunc, StrCallback endFunc,
                                   int maxCnt) {
    // Set before the keyboard is attached below, because keyboardWillShow ignores its call while
    // this is false.
    isEnterStr = true;
    startStr = start;
    nowStr = start;
    changeStrCallFunc = std::move(changeFunc);
    endStrCallFunc = std::move(endFunc);
    maxStrCnt = maxCnt;
    StaticUtils::addTouchBlock(this, 0);
    StaticUtils::addKeyBlock(this, [this] { cancel(); });
    generateTextField();
    generateOkBtn();
    // The overlay registers before attaching the field, so that it already listens when the
    // keyboard starts to show.
    registerKeyboardDelegate();
    textField->attachWithIME();
    scheduleUpdate();
    return true;
}

void SpeechBubbleStrChangeUi::generateTextField() {
    engine::RefPtr<TextEntryField> field = TextEntryField::create(
        CountryText::getInstance()->getCountryFont(), kFieldFontSize, {kFieldWidth, kFieldHeight});
    field->setPosition(visibleWidth / 2, visibleHeight / 2 + kFieldOffsetY);
    textField = field->getTextField();
    // The start text goes in before the filter is installed: the filter's refusal uses entryField,
    // which is still null until the end of this method.
    textField->setString(startStr);
    // The field belongs to the overlay, so the filter never outlives it.
    textField->setInputFilter([this](const std::string& proposed) {
        if (fits(proposed)) return true;
        entryField->refuse();
        return false;
    });
    entryField = addChild(field, kTextFieldZOrder);
}

void SpeechBubbleStrChangeUi::generateOkBtn() {
    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(kButton, kButton, [this](engine::MenuItem*) { onOkBtn(); });
    button->setPosition(visibleWidth / 2, kOkButtonY);
    button->setColor(kOkColor);
    okBtn = button.get();
    engine::RefPtr<engine::Menu> menu = engine::Menu::create({button});
    // With the menu at the origin, the button's position within it is also valid in the overlay,
    // and the label below relies on that to sit on the button.
    menu->setPosition(0, 0);
    addChild(menu, kMenuZOrder);

    engine::RefPtr<engine::Label> label = engine::Label::createWithTTF("Ok", kOkFont, kOkFontSize);
    label->setColor(engine::Color3B::black());
    label->setPosition(okBtn->getPosition());
    addChild(label, kOkLabelZOrder);

    engine::RefPtr<engine::Sprite> dim = engine::Sprite::create(kPixel);
    dim->setAnchorPoint({0.5f, 0});
    dim->setPosition(visibleWidth / 2, 0);
    // The anchor at the bottom edge lets the strip grow upwards from y 0. A visible width of 1080
    // gives a scale of 270, and 4 * 270 is 1080 again.
    dim->setScale(visibleWidth * kPixelCover, kDimHeight * kPixelCover);
    dim->setColor(engine::Color3B::black());
    dim->setOpacity(kDimOpacity);
    addChild(dim);

    engine::RefPtr<engine::Sprite> topDim = engine::Sprite::create(kPixel);
    topDim->setAnchorPoint({0.5f, 1});
    topDim->setPosition(visibleWidth / 2, visibleHeight);
    // Anchored at its top edge, this strip hangs down from the top of the screen: 262 * 0.25 =
    // 65.5, and 65.5 * 4 covers 262 units.
    topDim->setScale(visibleWidth * kPixelCover, kTopGuideHeight * kPixelCover);
    topDim->setColor(engine::Color3B::black());
    topDim->setOpacity(kDimOpacity);
    addChild(topDim);
}

bool SpeechBubbleStrChangeUi::fits(const std::string& text) const {
    // size() counts bytes, not characters. A Hangul syllable takes 3 bytes in UTF-8, so a limit of
    // 15 admits five of them and refuses a sixth, which would make 18. A text of exactly maxStrCnt
    // bytes still fits.
    return static_cast<int>(text.size()) <= maxStrCnt;
}

void SpeechBubbleStrChangeUi::keyboardWillShow(const engine::KeyboardInfo&) {
    if (!isEnterStr) return;
    textField->setString(startStr);
    // Recording the start text as shown keeps the next update from reporting it a second time when
    // nothing was typed.
    shownStr = startStr;
    if (changeStrCallFunc) changeStrCallFunc(startStr);
}

void SpeechBubbleStrChangeUi::keyboardWillHide(const engine::KeyboardInfo&) {
    if (!isEnterStr) return;
    isEnterStr = false;
    // end() still reads the field, so the field is emptied only afterwards. In the other order the
    // empty text would fit the limit, become nowStr and be handed over as the final name.
    end();
    textField->setString("");
}

void SpeechBubbleStrChangeUi::takeFieldStr() {
    const std::string& fieldStr = textField->getString();
    if (fieldStr == nowStr) return;
    if (fits(fieldStr)) {
        nowStr = fieldStr;
    } else {
        // A text over the limit that reached the field all the same is replaced by the last
        // accepted one, so that field and nowStr agree again.
        textField->setString(nowStr);
    }
}

void SpeechBubbleStrChangeUi::update(float) {
    if (!isEnterStr) return;
    takeFieldStr();
    // What an input method composes shows after the accepted text but is not part of it yet.
    const std::string shown = nowStr + textField->getComposition();
    // The composition is reported without a check against maxStrCnt, so the change callback must
    // cope with a text beyond the limit. The end callback gets nowStr, which leaves the
    // composition out.
    if (shown != shownStr) {
        shownStr = shown;
        if (changeStrCallFunc) changeStrCallFunc(shown);
    }
    // The button's state is polled here, so the tint follows a press or release by the next frame.
    okBtn->setColor(okBtn->isSelected() ? kOkPressedColor : kOkColor);
}

void SpeechBubbleStrChangeUi::onOkBtn() {
    SoundManager::effectSound(kClickSound, false);
    end();
}

void SpeechBubbleStrChangeUi::cancel() {
    if (isEnded) return;
    // Set before the callbacks run, so that a callback calling end() or cancel() again returns at
    // once.
    isEnded = true;
    isEnterStr = false;
    const engine::RefPtr<SpeechBubbleStrChangeUi> keep(this);
    // The overlay stops listening before the field lets go of the keyboard, so the closing it
    // causes does not come back as keyboardWillHide.
    unregisterKeyboardDelegate();
    textField->detachWithIME();
    if (cancelFunc) {
        cancelFunc();
    } else if (endStrCallFunc) {
        // Without a cancel callback the end callback gets the starting text, which undoes the
        // changes already reported.
        endStrCallFunc(startStr);
    }
    scheduleOnce([this] { removeFromParent(); }, 0, kRemoveKey);
}

void SpeechBubbleStrChangeUi::end() {
    if (isEnded) return;
    isEnded = true;
    isEnterStr = false;
    // Keep the overlay while the callbacks run: the sticker may go with them.
    const engine::RefPtr<SpeechBubbleStrChangeUi> keep(this);
    unregisterKeyboardDelegate();
    // Text typed since the last frame counts too.
    takeFieldStr();
    textField->detachWithIME();
    if (endStrCallFunc) endStrCallFunc(nowStr);
    // The removal waits for the scheduler, because end() can be running inside a callback of the
    // overlay's own button or keyboard, and the node must stay in place until that returns.
    scheduleOnce([this] { removeFromParent(); }, 0, kRemoveKey);
}
