// The text limits of the sticker kinds, with the placeholders of every language allowed.
#include "data/StickerText.h"

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "data/StoredText.h"
#include "locale/CountryStatics.h"
#include "locale/CountryText.h"
#include "view/BrimlarkNamePlate.h"
#include "view/SpeechBubbleSticker.h"

namespace {

// Only an exact match counts: a placeholder with one character added is bounded like any typed
// text.
bool isBubblePlaceholder(const std::string& text) {
    const CountryText& texts = *CountryText::getInstance();
    for (int country : {CountryStatics::kUnitedStates, CountryStatics::kKorea, CountryStatics::kJapan}) {
        if (text == texts.getCountryText(country, SpeechBubbleSticker::kPlaceholderTextId)) return true;
    }
    return false;
}

}  // namespace

// Both placeholder returns leave `*cut` untouched, so the caller must pass a valid pointer to a
// flag already set to false, as loadStickerData() does.
std::string StickerText::bounded(int type, int num, std::string text, bool* cut) {
    // No kind shows a longer text than a name plate's.
    size_t limit = BrimlarkNamePlate::kMaxStrCnt;
    switch (ItemStatics::getStickerStateByType(type, num)) {
        case STICKER_SPEECHBUBBLE:
            // Tested before the limit applies, so a placeholder comes back whole whatever its
            // length.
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
    // The cut can land below the limit: 13 ASCII bytes and one three-byte character make 16, and a
    // bubble keeps 13, not 15.
    return StoredText::bounded(std::move(text), limit);
}
