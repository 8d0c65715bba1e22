// Percent-encoding and the page addresses built from the build settings.
#include <string>

#include "bridge/PageAddressUtil.h"
#include "bridge/UrlUtil.h"
#include "gtest/gtest.h"
#include "lunadex/BuildSettings.h"

namespace {

// Checks the percent encoder on its own against a table of raw and encoded strings, then the
// addresses that put an encoded value behind a prefix from the build settings. Most expected
// addresses in the second test are spelled out by hand, so a fault in the encoder can't hide
// there. The last test compares the comic pages and the list of other apps with the settings
// themselves, so it holds when those values change.
TEST(UrlUtil, PercentEncodesEverythingButUnreservedCharacters) {
    struct Case {
        std::string value;
        std::string encoded;
    };
    // Encoding works on bytes, not characters: the two Korean characters take three UTF-8 bytes
    // each and give six escapes. The string with a zero byte needs its explicit length of 5, or it
    // would end at "nul".
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"#TIRAVINE", "%23TIRAVINE"},
        {"a b&c=d?e/f", "a%20b%26c%3Dd%3Fe%2Ff"},
        {"100%", "100%25"},
        {"+", "%2B"},
        {"캡처", "%EC%BA%A1%EC%B2%98"},
        {std::string("nul\0x", 5), "nul%00x"},
        {"\xFF\x7F", "%FF%7F"},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlUtil::percentEncode(c.value), c.encoded) << c.value;
}

TEST(PageAddressUtil, ValuesAreEncodedBehindTheConfiguredPrefixes) {
    const std::string instagram = BuildSettings::kInstagramTagPage;
    const std::string twitter = BuildSettings::kTwitterSearchPage;
    const std::string store = BuildSettings::kStorePage;

    // The tag page drops a leading # while the search page below needs it as %23 and adds it when
    // the caller left it out.
    EXPECT_EQ(PageAddressUtil::instagramTagPage("#TIRAVINE"), instagram + "TIRAVINE");
    EXPECT_EQ(PageAddressUtil::instagramTagPage("TIRAVINE"), instagram + "TIRAVINE");
    EXPECT_EQ(PageAddressUtil::instagramTagPage("#a/b?c"), instagram + "a%2Fb%3Fc");
    EXPECT_EQ(PageAddressUtil::twitterSearchPage("#TIRAVINE"), twitter + "%23TIRAVINE");
    EXPECT_EQ(PageAddressUtil::twitterSearchPage("TIRAVINE"), twitter + "%23TIRAVINE");
    // An unencoded & would end the search term and start a second query parameter.
    EXPECT_EQ(PageAddressUtil::twitterSearchPage("#x&lang=ko"), twitter + "%23x%26lang%3Dko");
    EXPECT_EQ(PageAddressUtil::storePageOf("com.x&y=1"), store + "com.x%26y%3D1");
    EXPECT_EQ(PageAddressUtil::storePage(), store + UrlUtil::percentEncode(BuildSettings::kPackageId));
}

TEST(PageAddressUtil, WebComicAndOtherAppsFollowTheSettings) {
    EXPECT_EQ(PageAddressUtil::webComicPage(1), BuildSettings::kWebComicPageKorean);
    for (const int other : {0, 2, 3, -1, 9}) {
        EXPECT_EQ(PageAddressUtil::webComicPage(other), BuildSettings::kWebComicPageEnglish) << other;
    }
    const auto apps = PageAddressUtil::otherApps();
    // Stops the test before the loop uses the same index on the settings' array.
    ASSERT_EQ(apps.size(), 3u);
    for (std::size_t i = 0; i < apps.size(); ++i) {
        EXPECT_EQ(apps[i].name, BuildSettings::kOtherApps[i].name);
        EXPECT_EQ(apps[i].icon, BuildSettings::kOtherApps[i].icon);
        EXPECT_EQ(apps[i].storeAddress, PageAddressUtil::storePageOf(BuildSettings::kOtherApps[i].packageId));
    }
}

}  // namespace
