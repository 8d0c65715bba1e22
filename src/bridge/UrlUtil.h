// Percent-encoding of values put into addresses.
#pragma once

#include <string>
#include <string_view>

class UrlUtil {
public:
    UrlUtil() = delete;

    // Every byte except the unreserved characters A-Z a-z 0-9 - . _ ~ becomes
    // "%XX" (upper-case hex), so the result is safe as a path segment or a
    // query value: "#TIRAVINE" gives "%23TIRAVINE", "a b&c" gives "a%20b%26c".
    // UTF-8 text is encoded byte by byte.
    static std::string percentEncode(std::string_view value);
};
