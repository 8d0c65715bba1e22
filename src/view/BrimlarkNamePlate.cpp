// Name plates: the name label and its two looks.
#include "view/BrimlarkNamePlate.h"

#include "engine/ui/Label.h"
#include "locale/CountryText.h"

namespace {

// Creates the label of a name plate and switches it between the name and the placeholder look.
// typeInit() defers the first renewLabel() to a scheduled callback, and both label methods take
// their font size from the subclass's getLook().
constexpr const char* kFirstLookKey = "asdzxc";
constexpr float kSmallPlaceholderScale = 2;

}  // namespace

void BrimlarkNamePlate::typeInit() {
    TextSticker::typeInit();
    // The label does not exist yet: its look is set once the sticker runs.
    scheduleOnce([this] { renewLabel(); }, 0, kFirstLookKey);
}

void BrimlarkNamePlate::generateSpeechLabel() {
    const Look look = getLook();
    engine::RefPtr<engine::Label> label =
        engine::Label::createWithTTF(str, CountryText::getInstance()->getCountryFont(), look.fontSize);
    label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    label->setColor(engine::Color3B::white());
    label->setPosition(look.labelOffset);
    addChild(label);
    speechLabel = label.get();
    fitLabel(look.fontSize);
}

void BrimlarkNamePlate::renewLabel() {
    speechLabel->setString(str);
    const Look look = getLook();
    if (!isPlaceholder()) {
        speechLabel->setOpacity(255);
        speechLabel->setScale(1);
        // A placeholder on a big plate takes neither branch and keeps the label's present look:
        // white at scale 1, whether freshly created or left by a name.
        speechLabel->setColor(engine::Color3B::white());
    } else if (look.isSmallPlaceholder) {
        speechLabel->setScale(kSmallPlaceholderScale);
        speechLabel->setColor(engine::Color3B::black());
    }
    fitLabel(look.fontSize);
}
