// Conversion between the application's UTF-8 texts and the UTF-16 of Java strings.
#pragma once

#include <string>

namespace host {

// UTF-8 to UTF-16; each malformed sequence becomes U+FFFD, so any byte string
// makes a valid Java string (unlike NewStringUTF, which takes modified UTF-8).
std::u16string utf8ToUtf16(const std::string& text);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(const std::u16string& text);

}  // namespace host
