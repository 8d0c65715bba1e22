// The http/https check applied before an address reaches the desktop's opener.
#include "desktop/WebAddress.h"

#include <cstddef>

namespace host {
namespace {

// Only the text is folded to lower case, so the prefix must be given in lower case; non-ASCII
// bytes compare as they are.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isOpenableWebAddress(std::string_view address) {
    std::string_view rest;
    if (startsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else if (startsWithNoCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    for (const char ch : address) {
        // Unsigned, so UTF-8 bytes from 0x80 up are not negative and pass the control character
        // test.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace host
