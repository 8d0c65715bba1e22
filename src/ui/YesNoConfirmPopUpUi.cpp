// Building the yes/no popup, fitting its question, and closing it from either button.
#include "ui/YesNoConfirmPopUpUi.h"

#include "engine/input/TouchListener.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryText.h"
#include "ui/SoundManager.h"
#include "ui/StaticUtils.h"
#include "ui/TouchBlockLayer.h"

namespace {

// Builds a modal question over a dimmed screen and closes it through one path. create() adds the
// pieces in order: touch block, dim picture, base, buttons, question; setLeaveFunc() adds the ways
// to leave later, if at all. A button, the key block or a touch beside the base ends in close(),
// which runs the chosen callback and then detaches the popup. update() tints the two answer
// buttons each frame.
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kBase = "texture/share/img_popup_base.png";
constexpr const char* kButton = "texture/share/btn_popupbutton.png";
constexpr const char* kButtonFont = "fonts/BMJUA_otf.otf";
constexpr float kButtonFontSize = 120;
constexpr float kQuestionFontSize = 110;
// The pixel picture is 4 x 4: a quarter of the screen size as scale covers the screen.
constexpr float kPixelCover = 0.25f;
// 127 of 255 is about half, so the screen beneath still shows through.
constexpr uint8_t kDimOpacity = 127;
// Offsets count from the screen centre with y upwards: the buttons lie 335 below it, the question
// 100 above.
constexpr float kButtonOffsetX = 260;
constexpr float kButtonOffsetY = -335;
constexpr float kQuestionOffsetY = 100;
constexpr const char* kLeaveBtn = "texture/share/btn_x.png";
constexpr const char* kLeaveBtnPressed = "texture/share/btn_x_prs.png";
constexpr const char* kClick = "sound/click.wav";
// The close button's centre lies this far inside the base's top-right corner.
constexpr float kLeaveBtnInset = 70;

}  // namespace

engine::RefPtr<YesNoConfirmPopUpUi> YesNoConfirmPopUpUi::create() {
    engine::RefPtr<YesNoConfirmPopUpUi> popup = engine::makeRef<YesNoConfirmPopUpUi>();
    popup->init();
    return popup;
}

// The size is read once, before init() lays the pieces out from it; a later change of the visible
// size moves nothing.
YesNoConfirmPopUpUi::YesNoConfirmPopUpUi() {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

void YesNoConfirmPopUpUi::init() {
    yesFunc = nullptr;
    noFunc = nullptr;
    addChild(TouchBlockLayer::create(), 0);
    // canLeave() is asked when the key arrives, not here: during init() there is no leave button
    // yet, and setLeaveFunc() may add one later.
    StaticUtils::addKeyBlock(this, [this] {
        if (canLeave()) {
            onLeaveBtn();
        } else {
            onNoBtn();
        }
    });

    const engine::Vec2 centre(visibleWidth * 0.5f, visibleHeight * 0.5f);
    engine::RefPtr<engine::Sprite> dim = engine::Sprite::create(kPixel);
    dim->setPosition(centre);
    // At a visible width of 1080 the scale is 270, and 270 times 4 pixels gives 1080 again.
    dim->setScale(visibleWidth * kPixelCover, visibleHeight * kPixelCover);
    dim->setOpacity(kDimOpacity);
    dim->setColor(engine::Color3B::black());
    blackBg = addChild(dim);

    engine::RefPtr<engine::Sprite> base = engine::Sprite::create(kBase);
    base->setPosition(centre);
    bg = addChild(base);

    generateButtons();

    engine::RefPtr<engine::Label> question = engine::Label::createWithTTF(
        "test test", CountryText::getInstance()->getCountryFont(), kQuestionFontSize);
    question->setHorizontalAlignment(engine::TextHAlignment::Center);
    question->setPosition(centre.x, centre.y + kQuestionOffsetY);
    question->setColor(engine::Color3B::black());
    nameLabel = addChild(question);

    // Without this update() would not run and a pressed button would show no change.
    scheduleUpdate();
}

// Both buttons use one picture for the normal and the pressed state, so only the tint tells yes
// from no and shows a press. "X" goes to the right of the centre and "O" to the left, 520 apart.
void YesNoConfirmPopUpUi::generateButtons() {
    // The buttons live inside the popup, so their callbacks never outlive it.
    engine::RefPtr<engine::MenuItemImage> no =
        engine::MenuItemImage::create(kButton, kButton, [this](engine::MenuItem*) { onNoBtn(); });
    no->setPosition(visibleWidth * 0.5f + kButtonOffsetX, visibleHeight * 0.5f + kButtonOffsetY);
    no->setColor(kNoColor);
    noBtn = no.get();

    engine::RefPtr<engine::MenuItemImage> yes =
        engine::MenuItemImage::create(kButton, kButton, [this](engine::MenuItem*) { onYesBtn(); });
    yes->setPosition(visibleWidth * 0.5f - kButtonOffsetX, visibleHeight * 0.5f + kButtonOffsetY);
    yes->setColor(kYesColor);
    yesBtn = yes.get();

    engine::RefPtr<engine::Menu> menu = engine::Menu::create({no, yes});
    // With the menu at the origin, item positions are also popup positions, so the labels below
    // can take them over unchanged.
    menu->setPosition(0, 0);
    addChild(menu);

    engine::RefPtr<engine::Label> noText = engine::Label::createWithTTF("X", kButtonFont, kButtonFontSize);
    noText->setPosition(no->getPosition());
    noLabel = addChild(noText);

    engine::RefPtr<engine::Label> yesText = engine::Label::createWithTTF("O", kButtonFont, kButtonFontSize);
    yesText->setPosition(yes->getPosition());
    yesLabel = addChild(yesText);
}

void YesNoConfirmPopUpUi::renewNameLabelSize() {
    // Measured against the unscaled width, so that calling it again (or after a
    // longer text) still fits the base instead of compounding the last scale.
    const float textWidth = nameLabel->getContentSize().width;
    // With a base 900 wide the room is 900 - 160 = 740: a text 1000 wide gets scale 0.74, one 500
    // wide stays at 1. An empty text has width 0 and takes the second case, so it is never the
    // divisor.
    const float room = bg->getContentSize().width - 2 * kTextMargin;
    nameLabel->setScale(textWidth > room ? room / textWidth : 1.0f);
}

// Each call replaces the callback, but the button and the touch listener are built once and read
// leaveFunc when used, so the latest callback counts. An empty callback still makes the question
// one that can be left; it then just closes.
void YesNoConfirmPopUpUi::setLeaveFunc(Callback callback) {
    leaveFunc = std::move(callback);
    if (leaveBtn == nullptr) generateLeaveWays();
}

void YesNoConfirmPopUpUi::generateLeaveWays() {
    // Above the touch block: a touch that misses the base closes the question when it ends there too.
    engine::RefPtr<engine::TouchListener> beside = engine::TouchListener::create();
    beside->setSwallowTouches(true);
    // Only a touch that begins outside the base is claimed. A drag from outside onto the base, or
    // one that starts on the base, leaves the question open.
    beside->onTouchBegan = [this](const engine::Touch& touch) {
        return !bg->getWorldBoundingBox().containsPoint(touch.getLocation());
    };
    beside->onTouchEnded = [this](const engine::Touch& touch) {
        if (!bg->getWorldBoundingBox().containsPoint(touch.getLocation())) onLeaveBtn();
    };
    addChild(engine::Node::create())->addTouchListener(beside);

    engine::RefPtr<engine::MenuItemImage> close =
        engine::MenuItemImage::create(kLeaveBtn, kLeaveBtnPressed, [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            onLeaveBtn();
        });
    close->setName("closeButton");
    // The box in the popup's own coordinates, which the menu at the origin shares; the listener
    // above needs the world box because it compares it with touch locations.
    const engine::Rect base = bg->getBoundingBox();
    close->setPosition(base.maxX() - kLeaveBtnInset, base.maxY() - kLeaveBtnInset);
    // From here on canLeave() is true, so Escape and the back key stop answering "X".
    leaveBtn = close.get();
    engine::RefPtr<engine::Menu> menu = engine::Menu::create({close});
    menu->setPosition(0, 0);
    addChild(menu);
}

void YesNoConfirmPopUpUi::onYesBtn() { close(yesFunc); }

void YesNoConfirmPopUpUi::onNoBtn() { close(noFunc); }

void YesNoConfirmPopUpUi::onLeaveBtn() { close(leaveFunc); }

void YesNoConfirmPopUpUi::close(const Callback& callback) {
    // The callback may replace itself or remove the popup's parent: keep both until the popup is gone.
    const engine::RefPtr<YesNoConfirmPopUpUi> keep(this);
    const Callback run = callback;
    // The callback runs while the popup is still in the tree; an unset one is skipped and the
    // popup closes all the same.
    if (run) run();
    removeFromParent();
}

void YesNoConfirmPopUpUi::update(float) {
    // Written each frame, so a colour set on these buttons from elsewhere lasts only until the
    // next update.
    yesBtn->setColor(yesBtn->isSelected() ? kYesPressedColor : kYesColor);
    noBtn->setColor(noBtn->isSelected() ? kNoPressedColor : kNoColor);
}
