// Country code from the environment and the locale name.
#include "desktop/CountryLookup.h"

#include <optional>

namespace host {
namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char toUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string countryFromLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find('@'));
    locale = locale.substr(0, locale.find('.'));
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return "";
    const std::string_view territory = locale.substr(underscore + 1);
    if (territory.size() != 2 || !isAsciiLetter(territory[0]) || !isAsciiLetter(territory[1])) return "";
    return {toUpperAscii(territory[0]), toUpperAscii(territory[1])};
}

std::string countryFromEnvironment(const Environment& environment) {
    if (std::optional<std::string> chosen = nonEmptyVariable(environment, "LUNADEX_COUNTRY")) return *chosen;
    // The first variable set decides, as for the C library: LC_ALL=C means
    // "no locale", even when LANG names a country.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::optional<std::string> locale = nonEmptyVariable(environment, name)) {
            return countryFromLocale(*locale);
        }
    }
    return "";
}

}  // namespace host
