// A sticker record's text bounded by what its kind's entry lets a user type.
#pragma once

#include <string>

class StickerText {
public:
    StickerText() = delete;

    // A sticker record's text as its kind can hold it: a speech bubble's up to 15
    // bytes and a name plate's up to 30, where the placeholder of any language
    // also counts as allowed (it was stored as the language then active had it);
    // the kinds that show no text keep up to 30 bytes too. True in `*cut` when it was changed.
    static std::string bounded(int type, int num, std::string text, bool* cut);
};
