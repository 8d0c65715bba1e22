// The desktop's country code: --country, LUNADEX_COUNTRY, then the locale that governs messages.
#include "desktop/CountryLookup.h"

#include <map>
#include <string>

#include "desktop/DesktopHost.h"
#include "gtest/gtest.h"
#include "host/desktop/FakeEnvironment.h"

namespace {

// Tests the choice of country code at two levels. The first test turns each table row into a fake
// environment and calls the lookup function directly, so nothing depends on the machine's real
// locale. The second gives such an environment to a whole DesktopHost and then overrides the
// result with the host's setter.
struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::string country;
};

// An empty country means that none was found. LC_ALL=C ends the search although LANG names KR,
// while an empty LC_ALL is passed over. A territory must be two letters, so "419" and "KOR" give
// nothing.
TEST(DesktopCountry, ComesFromTheOverrideVariableOrTheGoverningLocale) {
    const EnvironmentCase cases[] = {
        {"nothing set", {}, ""},
        {"LANG with codeset", {{"LANG", "ko_KR.UTF-8"}}, "KR"},
        {"LANG without codeset", {{"LANG", "ja_JP"}}, "JP"},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "vi_VN.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "VN"},
        {"LC_ALL before the others",
         {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "ko_KR.UTF-8"}},
         "US"},
        {"LC_ALL=C decides: no country", {{"LC_ALL", "C"}, {"LANG", "ko_KR.UTF-8"}}, ""},
        {"empty LC_ALL is skipped", {{"LC_ALL", ""}, {"LANG", "ko_KR.UTF-8"}}, "KR"},
        {"modifier after the codeset", {{"LANG", "sr_RS.UTF-8@latin"}}, "RS"},
        {"modifier without codeset", {{"LANG", "de_DE@euro"}}, "DE"},
        {"lower-case territory is raised", {{"LANG", "fr_fr.utf8"}}, "FR"},
        {"numeric region is no country", {{"LANG", "es_419.UTF-8"}}, ""},
        {"language only", {{"LANG", "en"}}, ""},
        {"POSIX", {{"LANG", "POSIX"}}, ""},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, ""},
        {"three-letter territory", {{"LANG", "ko_KOR.UTF-8"}}, ""},
        {"LUNADEX_COUNTRY wins, as given", {{"LUNADEX_COUNTRY", "jp"}, {"LANG", "ko_KR.UTF-8"}}, "jp"},
        {"empty LUNADEX_COUNTRY is skipped", {{"LUNADEX_COUNTRY", ""}, {"LANG", "ko_KR.UTF-8"}}, "KR"},
    };
    for (const EnvironmentCase& c : cases) {
        EXPECT_EQ(host::countryFromEnvironment(fakeEnvironment(c.variables)), c.country) << c.name;
    }
}

// The environment is consulted until the setter has been called: LUNADEX_COUNTRY gives VN here,
// ahead of the KR in LANG.
TEST(DesktopCountry, TheBinarysChoiceWinsOverTheEnvironmentEvenWhenEmpty) {
    host::DesktopHostOptions options;
    options.environment = fakeEnvironment({{"LUNADEX_COUNTRY", "VN"}, {"LANG", "ko_KR.UTF-8"}});
    host::DesktopHost desktop(options);
    EXPECT_EQ(desktop.getCountryCode(), "VN");

    desktop.setCountryCode("JP");
    EXPECT_EQ(desktop.getCountryCode(), "JP");
    EXPECT_EQ(desktop.getPrivacyCountryCode(), "JP");

    // An empty string is a choice too, so the answer does not fall back to VN.
    desktop.setCountryCode("");
    EXPECT_EQ(desktop.getCountryCode(), "");
}

}  // namespace
