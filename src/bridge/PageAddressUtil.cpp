// Page addresses: configured prefixes followed by percent-encoded values.
#include "bridge/PageAddressUtil.h"

#include "bridge/UrlUtil.h"
#include "locale/CountryStatics.h"
#include "lunadex/BuildSettings.h"

namespace {

// Joins prefixes from the build settings with encoded values, so callers pass plain hashtags and
// package ids. Hashtags are first stripped of a leading '#', which lets both spellings lead to the
// same page.
std::string withoutHash(const std::string& hashtag) {
    // The empty check guards front(), which is undefined on an empty string. Only one '#' goes:
    // "##A" becomes "#A".
    return !hashtag.empty() && hashtag.front() == '#' ? hashtag.substr(1) : hashtag;
}

}  // namespace

std::string PageAddressUtil::instagramTagPage(const std::string& hashtag) {
    return BuildSettings::kInstagramTagPage + UrlUtil::percentEncode(withoutHash(hashtag));
}

std::string PageAddressUtil::twitterSearchPage(const std::string& hashtag) {
    // The '#' is added before encoding, since a raw one would start the address's fragment.
    return BuildSettings::kTwitterSearchPage + UrlUtil::percentEncode("#" + withoutHash(hashtag));
}

std::string PageAddressUtil::shopPage() { return BuildSettings::kShopPage; }

std::string PageAddressUtil::webComicPage(int countryIndex) {
    // Any index other than kKorea falls to the English page.
    return countryIndex == CountryStatics::kKorea ? BuildSettings::kWebComicPageKorean
                                                  : BuildSettings::kWebComicPageEnglish;
}

std::string PageAddressUtil::storePage() { return storePageOf(BuildSettings::kPackageId); }

std::string PageAddressUtil::storePageOf(const std::string& packageId) {
    return BuildSettings::kStorePage + UrlUtil::percentEncode(packageId);
}

std::vector<PageAddressUtil::OtherApp> PageAddressUtil::otherApps() {
    std::vector<OtherApp> apps;
    for (const BuildSettings::OtherApp& app : BuildSettings::kOtherApps) {
        apps.push_back({app.name, app.icon, storePageOf(app.packageId)});
    }
    return apps;
}
