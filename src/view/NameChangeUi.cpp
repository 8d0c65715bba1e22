// Building the name entry overlay and following the typing until the entry ends.
#include "view/NameChangeUi.h"

#include <utility>

#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TextField.h"
#include "locale/CountryText.h"
#include "ui/SoundManager.h"
#include "ui/StaticUtils.h"
#include "ui/TouchBlockLayer.h"
#include "view/TextEntryField.h"

namespace {

// Lays a dimmed overlay with a text field and an Ok button over the screen and reports the typing
// through two callbacks. onEnter opens the keyboard; from then on update compares the field with
// nowStr on each frame and passes a change to the first callback. The Ok button, the keyboard
// hiding and cancel all lead to end, which gives nowStr to the second callback once and then
// removes the overlay. isEnterStr tells whether the field is still being followed, isEnded whether
// the name has been handed over.
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kButton = "texture/share/btn_popupbutton.png";
constexpr const char* kTitleFont = "fonts/BMJUA_otf.otf";
constexpr const char* kClick = "sound/click.wav";
constexpr const char* kTitle = "Name Change";
constexpr float kFieldWidth = 480;
constexpr float kFieldHeight = 80;
constexpr float kFieldFontSize = 50;
constexpr float kFieldRise = 250;
constexpr int kFieldZOrder = 11;
// The pixel picture is 4 x 4: a quarter of the screen size as scale covers the screen.
constexpr float kPixelCover = 0.25f;
constexpr uint8_t kDimOpacity = 178;
constexpr float kTitleFontSize = 100;
constexpr float kTitleRise = 600;
constexpr float kOkY = 300;
constexpr float kOkFontSize = 90;
constexpr int kOkMenuZOrder = 10;
constexpr int kOkLabelZOrder = 11;
constexpr engine::Color3B kOkColor{238, 120, 131};
constexpr engine::Color3B kOkPressedColor{166, 84, 91};

}  // namespace

engine::RefPtr<NameChangeUi> NameChangeUi::create(const std::string& startStr, StrCallFunc changeFunc,
                                                  StrCallFunc endFunc) {
    engine::RefPtr<NameChangeUi> ui = engine::makeRef<NameChangeUi>();
    ui->init(startStr, std::move(changeFunc), std::move(endFunc));
    return ui;
}

NameChangeUi::NameChangeUi() {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

void NameChangeUi::init(const std::string& start, StrCallFunc changeFunc, StrCallFunc endFunc) {
    isEnterStr = true;
    startStr = start;
    // Ending without typing thus hands back the starting name.
    nowStr = start;
    changeStrCallFunc = std::move(changeFunc);
    endStrCallFunc = std::move(endFunc);

    const engine::Vec2 centre(visibleWidth * 0.5f, visibleHeight * 0.5f);
    entryField = addChild(TextEntryField::create(CountryText::getInstance()->getCountryFont(), kFieldFontSize,
                                                 {kFieldWidth, kFieldHeight}),
                          kFieldZOrder);
    entryField->setPosition(centre.x, centre.y + kFieldRise);
    textField = entryField->getTextField();
    // The field belongs to the overlay, so the filter never outlives it.
    textField->setInputFilter([this](const std::string& proposed) {
        // The limit counts bytes, not letters, so a name in multi-byte letters reaches it sooner.
        // A text that is too long is refused as a whole, not cut.
        if (proposed.size() <= kMaxNameBytes) return true;
        entryField->refuse();
        return false;
    });

    blackBg = addChild(engine::Sprite::create(kPixel));
    blackBg->setPosition(centre);
    // On a screen 1242 wide the scale is 310.5, and 4 x 310.5 gives 1242 again.
    blackBg->setScale(visibleWidth * kPixelCover, visibleHeight * kPixelCover);
    blackBg->setOpacity(kDimOpacity);
    blackBg->setColor(engine::Color3B::black());

    titleLabel = addChild(engine::Label::createWithTTF(kTitle, kTitleFont, kTitleFontSize));
    titleLabel->setPosition(centre.x, centre.y + kTitleRise);

    // Must run before the first update, which uses okBtn without a null check.
    generateOkBtn();

    addChild(TouchBlockLayer::create());
    StaticUtils::addKeyBlock(this, [this] { cancel(); });
    registerKeyboardDelegate();
    scheduleUpdate();
}

void NameChangeUi::generateOkBtn() {
    // The button lives inside the overlay, so its callback never outlives it.
    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(kButton, kButton, [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            end();
        });
    button->setPosition(visibleWidth * 0.5f, kOkY);
    button->setColor(kOkColor);
    okBtn = button.get();
    addChild(engine::Menu::create({button}), kOkMenuZOrder)->setPosition(0, 0);

    engine::Label* label =
        addChild(engine::Label::createWithTTF("Ok", kTitleFont, kOkFontSize), kOkLabelZOrder);
    label->setTextColor(engine::Color3B::black());
    // The label is a child of the overlay, not of the button. The menu sits at (0, 0), so the
    // button's position can be used as it is.
    label->setPosition(okBtn->getPosition());
}

void NameChangeUi::onEnter() {
    engine::Node::onEnter();
    // An entry that has already ended does not bring the keyboard up again.
    if (isEnterStr) textField->attachWithIME();
}

void NameChangeUi::keyboardWillShow(const engine::KeyboardInfo&) { textField->setString(startStr); }

void NameChangeUi::keyboardWillHide(const engine::KeyboardInfo&) {
    // Following stops before the field is emptied below; otherwise update would take the empty
    // text for a typed name and report it.
    isEnterStr = false;
    end();
    textField->setString("");
}

void NameChangeUi::end() {
    // OK, Return and the field leaving the screen all end the entry: the name is handed over once.
    if (isEnded) return;
    // Set before the callback runs, so a call to end from inside it returns at once.
    isEnded = true;
    isEnterStr = false;
    // The callback may drop the last other reference to the overlay, and the lines after it still
    // use it.
    const engine::RefPtr<NameChangeUi> keep(this);
    if (endStrCallFunc) endStrCallFunc(nowStr);
    // Removal waits for the scheduler because end runs inside the button's or keyboard's own
    // callback, and keyboardWillHide and cancel still touch the overlay around it.
    scheduleOnce([this] { removeFromParent(); }, 0, "removeself");
}

void NameChangeUi::cancel() {
    if (isEnded) return;
    // end hands over nowStr, so it is reset first. With "Ann" changed to "Anna", both callbacks
    // receive "Ann": the owner undoes its live preview and then ends as usual.
    nowStr = startStr;
    textField->setString(startStr);
    if (changeStrCallFunc) changeStrCallFunc(startStr);
    end();
}

void NameChangeUi::update(float) {
    if (isEnterStr && textField->getString() != nowStr) {
        // Stored before the callback, so each change is reported once.
        nowStr = textField->getString();
        if (changeStrCallFunc) changeStrCallFunc(nowStr);
    }
    // Both button states use the same picture, so the colour alone shows the press.
    okBtn->setColor(okBtn->isSelected() ? kOkPressedColor : kOkColor);
}
