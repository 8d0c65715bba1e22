// Texts read back from the store, cut to a number of bytes without splitting a character.
#pragma once

#include <cstddef>
#include <string>

class StoredText {
public:
    StoredText() = delete;

    // `text` cut to at most `maxBytes` bytes at a character boundary, so that a
    // damaged store's long text neither slows the launch nor breaks a character.
    static std::string bounded(std::string text, size_t maxBytes);
};
