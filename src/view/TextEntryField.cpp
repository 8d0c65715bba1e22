// Drawing the entry field's frame and caret, and its shake.
#include "view/TextEntryField.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Move.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "ui/SoundManager.h"

namespace {

constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kClickSound = "sound/click.wav";
// The pixel picture is 4 x 4: a quarter of a length as scale covers that length.
constexpr float kPixelCover = 0.25f;
constexpr float kPadding = 16;
constexpr float kBorder = 6;
constexpr float kCaretWidth = 5;
constexpr float kCaretGap = 4;
constexpr engine::Color3B kBorderColor{238, 120, 131};
constexpr int kShakeTag = 7701;
// The shake: out, across, across, across, half back, home; five swings' time in all.
constexpr float kSwingsPerShake = 5;

}  // namespace

engine::RefPtr<TextEntryField> TextEntryField::create(const std::string& fontFile, float fontSize,
                                                      engine::Size box) {
    engine::RefPtr<TextEntryField> field = engine::makeRef<TextEntryField>();
    field->init(fontFile, fontSize, box);
    return field;
}

void TextEntryField::init(const std::string& fontFile, float fontSize, engine::Size box) {
    boxSize = box;
    engine::Sprite* border = addChild(engine::Sprite::create(kPixel));
    border->setScale((box.width + 2 * (kPadding + kBorder)) * kPixelCover,
                     (box.height + 2 * (kPadding + kBorder)) * kPixelCover);
    border->setColor(kBorderColor);
    frame = addChild(engine::Sprite::create(kPixel));
    frame->setScale((box.width + 2 * kPadding) * kPixelCover, (box.height + 2 * kPadding) * kPixelCover);
    frame->setColor(engine::Color3B::white());

    textField = addChild(engine::TextField::create("", fontFile, fontSize));
    textField->setContentSize(box);
    textField->setAlignment(engine::TextHAlignment::Center);
    textField->setTextColor(engine::Color3B::black());
    textField->setPosition(0, 0);

    caret = addChild(engine::Sprite::create(kPixel));
    caret->setScale(kCaretWidth * kPixelCover, fontSize * kPixelCover);
    caret->setColor(engine::Color3B::black());
    placeCaret();
    scheduleUpdate();
}

void TextEntryField::placeCaret() {
    // The text is centred in the box, and one wider than the box shows its end at the box's right edge.
    const float shown = std::min(textField->getLabel()->getContentSize().width, boxSize.width);
    caret->setPosition(textField->getPositionX() + shown / 2 + kCaretGap, textField->getPositionY());
}

void TextEntryField::update(float dt) {
    const std::string shown = textField->getString() + textField->getComposition();
    if (shown != shownText) {
        shownText = shown;
        sinceChange = 0;
    } else {
        sinceChange += dt;
    }
    placeCaret();
    // Steady while typing, then on and off every half second.
    caret->setVisible(std::fmod(sinceChange, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds);
}

void TextEntryField::refuse() {
    SoundManager::effectSound(kClickSound, false);
    textField->stopActionByTag(kShakeTag);
    textField->setPosition(0, 0);
    const float swing = kShakeSeconds / kSwingsPerShake;
    engine::RefPtr<engine::Sequence> shake = engine::Sequence::create(
        engine::MoveTo::create(swing / 2, {kShakeDistance, 0}),
        engine::MoveTo::create(swing, {-kShakeDistance, 0}),
        engine::MoveTo::create(swing, {kShakeDistance, 0}),
        engine::MoveTo::create(swing, {-kShakeDistance, 0}),
        engine::MoveTo::create(swing, {kShakeDistance / 2, 0}), engine::MoveTo::create(swing / 2, {0, 0}));
    shake->setTag(kShakeTag);
    textField->runAction(shake);
}
