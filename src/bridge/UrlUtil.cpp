// Percent-encoding after the unreserved set of URI syntax.
#include "bridge/UrlUtil.h"

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string UrlUtil::percentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (const char ch : value) {
        // The cast makes bytes above 0x7F positive; with a signed char, c >> 4 could be negative
        // and index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            encoded += ch;
            continue;
        }
        encoded += '%';
        // High four bits first: '#' is 0x23, so '2' is appended here and '3' after it.
        encoded += kHex[c >> 4];
        encoded += kHex[c & 0x0F];
    }
    return encoded;
}
