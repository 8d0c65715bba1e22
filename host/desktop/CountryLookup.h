// The desktop's country code: an explicit choice, else LUNADEX_COUNTRY, else the locale.
#pragma once

#include <string>
#include <string_view>

#include "desktop/Environment.h"

namespace host {

// The territory of a locale name language[_TERRITORY][.codeset][@modifier]
// in upper case ("ko_KR.UTF-8" gives "KR"); "" when it has no two-letter
// territory ("C", "POSIX", "en", "es_419").
std::string countryFromLocale(std::string_view locale);

// LUNADEX_COUNTRY when set and not empty, passed on as given (so a tester can
// try codes that the country table rejects); otherwise the territory of the
// locale that governs messages, which is the first one set and not empty of
// LC_ALL, LC_MESSAGES and LANG; otherwise "".
std::string countryFromEnvironment(const Environment& environment);

}  // namespace host
