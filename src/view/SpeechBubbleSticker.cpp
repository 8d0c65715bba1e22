// The speech bubble's label and its placeholder look.
#include "view/SpeechBubbleSticker.h"

#include "engine/ui/Label.h"
#include "locale/CountryText.h"

namespace {

// Builds the label that draws the sticker's text and refreshes its text, opacity and fit.
// generateSpeechLabel has to run before renewLabel, which uses the stored label without a null
// check.
constexpr float kFontSize = 60;

}  // namespace

engine::RefPtr<SpeechBubbleSticker> SpeechBubbleSticker::create(int type, int num) {
    engine::RefPtr<SpeechBubbleSticker> sticker = engine::makeRef<SpeechBubbleSticker>();
    sticker->init(type, num);
    return sticker;
}

std::string SpeechBubbleSticker::getPlaceholder() const {
    return CountryText::getInstance()->getTypeText(kPlaceholderTextId);
}

void SpeechBubbleSticker::generateSpeechLabel() {
    engine::RefPtr<engine::Label> label =
        engine::Label::createWithTTF(str, CountryText::getInstance()->getCountryFont(), kFontSize);
    label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    label->setColor(engine::Color3B::black());
    addChild(label);
    speechLabel = label.get();
    fitLabel(kFontSize);
}

void SpeechBubbleSticker::renewLabel() {
    speechLabel->setString(str);
    speechLabel->setOpacity(isPlaceholder() ? kPlaceholderOpacity : 255);
    // The fit is given the full kFontSize, not the size left by an earlier text, so each text is
    // fitted from the same base.
    fitLabel(kFontSize);
}
