// Texts read back from the store, bounded by what their entry lets a user type.
#pragma once

#include <cstddef>
#include <string>

class StoredText {
public:
    StoredText() = delete;

    // `text` cut to at most `maxBytes` bytes at a character boundary, so that a
    // damaged store's long text neither slows the launch nor breaks a character.
    static std::string bounded(std::string text, size_t maxBytes);

    // A sticker record's text as its kind can hold it: a speech bubble's up to 15
    // bytes and a name plate's up to 30, where the placeholder of any language
    // also counts as allowed (it was stored as the language then active had it);
    // the kinds that show no text keep up to 30 bytes too. True in `*cut` when it was changed.
    static std::string forSticker(int type, int num, std::string text, bool* cut);
};
