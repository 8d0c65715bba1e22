// UTF-8 decoding for line breaking and for erasing characters.
#include "Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of a well-formed sequence at `offset`, or 0. Overlong forms, surrogates and
// values past U+10FFFF are not well formed.
size_t sequenceLength(const std::string& text, size_t offset, char32_t& value) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) {
        value = lead;
        return 1;
    }
    // Lead byte pattern, payload bits of the lead and the smallest value of each length.
    struct Form {
        unsigned char mask, pattern, payload;
        char32_t min;
    };
    static constexpr Form kForms[] = {
        {0xE0, 0xC0, 0x1F, 0x80}, {0xF0, 0xE0, 0x0F, 0x800}, {0xF8, 0xF0, 0x07, 0x10000}};
    size_t length = 0;
    char32_t min = 0;
    for (size_t i = 0; i < 3 && length == 0; ++i) {
        if ((lead & kForms[i].mask) != kForms[i].pattern) continue;
        length = i + 2;
        value = lead & kForms[i].payload;
        min = kForms[i].min;
    }
    if (length == 0) return 0;
    if (offset + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte)) return 0;
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

char32_t next(const std::string& text, size_t& offset) {
    char32_t value = 0;
    const size_t length = sequenceLength(text, offset, value);
    if (length == 0) {
        ++offset;
        return kReplacement;
    }
    offset += length;
    return value;
}

bool isValid(const std::string& text) {
    char32_t value = 0;
    for (size_t offset = 0; offset < text.size();) {
        const size_t length = sequenceLength(text, offset, value);
        if (length == 0) return false;
        offset += length;
    }
    return true;
}

size_t lastCharacterStart(const std::string& text) {
    if (text.empty()) return 0;
    // A sequence is at most 4 bytes: look back that far for a lead byte whose sequence ends the text.
    for (size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const size_t start = text.size() - back;
        char32_t value = 0;
        if (sequenceLength(text, start, value) == back) return start;
        if (!isContinuation(static_cast<unsigned char>(text[start]))) break;
    }
    return text.size() - 1;
}

}  // namespace engine::utf8
