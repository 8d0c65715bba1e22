// Building the colour panel, following its sliders every frame, and closing it from O or X.
#include "editor/SelectRGBPanel.h"

#include <string>

#include "editor/NumberControlGage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "ui/StaticUtils.h"

namespace {

// Builds a modal colour picker whose sliders are the source of the chosen colour. init creates the
// backdrop, the samples, the sliders and the buttons in that order, then showSelectColor copies
// the slider values into selectColor, the sample sprites and the number labels. The same copy runs
// every frame, when the colour is set from outside and just before the yes callback. Both buttons
// run their callback first and remove the panel afterwards.
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kBackground = "texture/shop/gachabg.png";
constexpr const char* kSampleBox = "texture/ui/edit/bg_color.png";
constexpr const char* kButton = "texture/share/btn_popupbutton.png";
constexpr const char* kFont = "fonts/BMJUA_otf.otf";
constexpr float kNameFontSize = 50;
constexpr float kButtonFontSize = 120;
// The pixel picture is 4 x 4: a quarter of the screen size as scale covers the screen.
constexpr float kPixelCover = 0.25f;
constexpr uint8_t kCoverOpacity = 191;
constexpr float kSampleY = 330;
constexpr float kSampleBoxScale = 2;
// Index i is shared by the rows, names, name colours and gageVec: 0 is red, 1 green, 2 blue. Rows
// lie 120 units apart, the full side of a knob's grab square (2 x 60), so the squares of
// neighbouring sliders meet without overlapping.
constexpr float kGageY[] = {80, -40, -160};
constexpr const char* kGageNames[] = {"R", "G", "B"};
constexpr engine::Color3B kGageNameColors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
// Room between a label and the knob at the end of the line nearest to it.
constexpr float kLabelGap = 12;
constexpr float kButtonX = 260;
constexpr float kButtonY = -400;

}  // namespace

engine::RefPtr<SelectRGBPanel> SelectRGBPanel::create(
    engine::Color3B color, const std::vector<engine::RefPtr<engine::Sprite>>& samples) {
    engine::RefPtr<SelectRGBPanel> panel = engine::makeRef<SelectRGBPanel>();
    panel->init(color, samples);
    return panel;
}

SelectRGBPanel::SelectRGBPanel() {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

void SelectRGBPanel::init(engine::Color3B color, const std::vector<engine::RefPtr<engine::Sprite>>& samples) {
    StaticUtils::addTouchBlock(this, 0);
    StaticUtils::addKeyBlock(this, [this] { onNoBtn(); });

    engine::Sprite* cover = addChild(engine::Sprite::create(kPixel));
    cover->setScale(visibleWidth * kPixelCover, visibleHeight * kPixelCover);
    cover->setColor(engine::Color3B::black());
    cover->setOpacity(kCoverOpacity);

    addChild(engine::Sprite::create(kBackground));

    sampleBoxSpr = addChild(engine::Sprite::create(kSampleBox));
    sampleBoxSpr->setPosition(0, kSampleY);
    sampleBoxSpr->setScale(kSampleBoxScale);
    sampleBoxSpr->setColor(color);
    sampleBoxSpr->setVisible(false);
    for (const engine::RefPtr<engine::Sprite>& sample : samples) {
        // Null samples are skipped, so sampleSprVec can be shorter than the list passed in and its
        // indices need not match.
        if (!sample) continue;
        sampleSprVec.push_back(addChild(sample));
        sample->setPosition(0, kSampleY);
    }

    generateGages(color);
    generateButtons();

    // Needs the three sliders to exist already. Running it here makes getSelectColor valid as soon
    // as create returns, before the first frame.
    showSelectColor();
    // Comes last because update uses the sliders and both buttons without null checks.
    scheduleUpdate();
}

void SelectRGBPanel::generateGages(engine::Color3B color) {
    const uint8_t bytes[] = {color.r, color.g, color.b};
    for (size_t i = 0; i < 3; ++i) {
        NumberControlGage* gage = addChild(NumberControlGage::create());
        gage->setPosition(0, kGageY[i]);
        gage->getLineSpr()->setColor(engine::Color3B::black());
        gage->setNum(bytes[i]);
        gageVec.push_back(gage);

        engine::Label* name = addChild(engine::Label::createWithTTF(kGageNames[i], kFont, kNameFontSize));
        // Beyond the knob's reach: at either end of the line the knob sticks out by half its width.
        const float knobReach =
            NumberControlGage::kLineWidth * 0.5f + gage->getScrollBtnSpr()->getContentSize().width * 0.5f;
        // The name's position is its centre, so half its width is added to keep its right edge
        // clear of the knob. With a knob 40 wide and a name 30 wide, knobReach is 320, the centre
        // is at -347 and the right edge at -332.
        name->setPosition(-(knobReach + kLabelGap + name->getContentSize().width * 0.5f), kGageY[i]);
        name->setColor(kGageNameColors[i]);
        nameLabelVec.push_back(name);

        engine::Label* value =
            addChild(engine::Label::createWithTTF(std::to_string(bytes[i]), kFont, kNameFontSize));
        // Anchored at its left edge, so the text grows away from the slider as the number goes
        // from one digit to three.
        value->setAnchorPoint({0, 0.5f});
        value->setPosition(knobReach + kLabelGap, kGageY[i]);
        value->setColor(engine::Color3B::black());
        numLabelVec.push_back(value);
    }
}

void SelectRGBPanel::generateButtons() {
    // The buttons live inside the panel, so their callbacks never outlive it.
    engine::RefPtr<engine::MenuItemImage> yes =
        engine::MenuItemImage::create(kButton, kButton, [this](engine::MenuItem*) { onYesBtn(); });
    yes->setPosition(-kButtonX, kButtonY);
    yes->setColor(kYesColor);
    engine::RefPtr<engine::MenuItemImage> no =
        engine::MenuItemImage::create(kButton, kButton, [this](engine::MenuItem*) { onNoBtn(); });
    no->setPosition(kButtonX, kButtonY);
    no->setColor(kNoColor);
    // The local references end with this function; the raw pointers stay usable because the menu,
    // a child of the panel, holds the items.
    yesBtn = yes.get();
    noBtn = no.get();
    addChild(engine::Menu::create({yes, no}));

    for (const auto& [text, button] : {std::pair{"O", yesBtn}, std::pair{"X", noBtn}}) {
        engine::Label* label = addChild(engine::Label::createWithTTF(text, kFont, kButtonFontSize));
        // The position is copied once, so a button moved later leaves its letter behind.
        label->setPosition(button->getPosition());
    }
}

void SelectRGBPanel::setSelectColor(engine::Color3B color) {
    gageVec[0]->setNum(color.r);
    gageVec[1]->setNum(color.g);
    gageVec[2]->setNum(color.b);
    showSelectColor();
}

void SelectRGBPanel::onYesBtn() {
    // Keeps the panel alive through the callback and its own removal.
    const engine::RefPtr<SelectRGBPanel> keep(this);
    // Picks up slider movement since the last frame, so the callback reads the final colour from
    // getSelectColor.
    showSelectColor();
    if (yesBtnCallBack) yesBtnCallBack();
    removeFromParent();
}

// Reached from the X button and from the key block set up in init. The callback is optional, and
// the panel is removed either way.
void SelectRGBPanel::onNoBtn() {
    const engine::RefPtr<SelectRGBPanel> keep(this);
    if (noBtnCallBack) noBtnCallBack();
    removeFromParent();
}

void SelectRGBPanel::update(float) {
    yesBtn->setColor(yesBtn->isSelected() ? kYesPressedColor : kYesColor);
    noBtn->setColor(noBtn->isSelected() ? kNoPressedColor : kNoColor);
    showSelectColor();
}

void SelectRGBPanel::showSelectColor() {
    // The cast loses nothing while the sliders keep their default maximum of 255; a larger maximum
    // would wrap, 256 becoming 0.
    const auto byte = [this](size_t i) { return static_cast<uint8_t>(gageVec[i]->getNum()); };
    selectColor = {byte(0), byte(1), byte(2)};
    for (engine::Sprite* sample : sampleSprVec) sample->setColor(selectColor);
    for (size_t i = 0; i < numLabelVec.size(); ++i)
        numLabelVec[i]->setString(std::to_string(gageVec[i]->getNum()));
}
