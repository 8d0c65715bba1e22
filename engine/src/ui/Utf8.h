// Walking UTF-8 text one code point at a time, with malformed bytes taken one by one.
#pragma once

#include <cstddef>
#include <string>

namespace engine::utf8 {

// The code point that starts at byte `offset` of `text`, and advances `offset` past
// it. A byte that does not start a well-formed sequence reads as U+FFFD, one byte long.
char32_t next(const std::string& text, size_t& offset);

// True when every byte of `text` belongs to a well-formed sequence.
bool isValid(const std::string& text);

// Byte offset at which the last code point of `text` starts (0 for an empty text),
// so that erasing from there removes exactly one whole character.
size_t lastCharacterStart(const std::string& text);

}  // namespace engine::utf8
