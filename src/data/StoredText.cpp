// Cutting stored texts at a character boundary.
#include "data/StoredText.h"

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string StoredText::bounded(std::string text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    while (end > 0 && isContinuationByte(text[end])) --end;
    text.resize(end);
    return text;
}
