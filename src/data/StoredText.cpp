// Bounds of the stored texts, from the limits of the text entries.
#include "data/StoredText.h"

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "locale/CountryStatics.h"
#include "locale/CountryText.h"
#include "view/BrimlarkNamePlate.h"
#include "view/SpeechBubbleSticker.h"

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool isBubblePlaceholder(const std::string& text) {
    const CountryText& texts = *CountryText::getInstance();
    for (int country : {CountryStatics::kUnitedStates, CountryStatics::kKorea, CountryStatics::kJapan}) {
        if (text == texts.getCountryText(country, SpeechBubbleSticker::kPlaceholderTextId)) return true;
    }
    return false;
}

}  // namespace

std::string StoredText::bounded(std::string text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    while (end > 0 && isContinuationByte(text[end])) --end;
    text.resize(end);
    return text;
}

std::string StoredText::forSticker(int type, int num, std::string text, bool* cut) {
    // No kind shows a longer text than a name plate's.
    size_t limit = BrimlarkNamePlate::kMaxStrCnt;
    switch (ItemStatics::getStickerStateByType(type, num)) {
        case STICKER_SPEECHBUBBLE:
            if (isBubblePlaceholder(text)) return text;
            limit = SpeechBubbleSticker::kMaxStrCnt;
            break;
        case STICKER_BRIMLARK_NAME:
        case STICKER_BRIMLARK_NAME_MIDDLE:
        case STICKER_BRIMLARK_NAME_BIG:
        case STICKER_BRIMLARK_NAME_BIGBIG:
            if (text == BrimlarkNamePlate::kPlaceholder) return text;
            break;
        default:
            break;
    }
    *cut = text.size() > limit;
    return bounded(std::move(text), limit);
}
