// The addresses of the pages that buttons open, made from the build settings.
#pragma once

#include <string>
#include <vector>

class PageAddressUtil {
public:
    PageAddressUtil() = delete;

    // One of the maker's other apps, for the row of buttons on the title.
    struct OtherApp {
        std::string name;
        std::string icon;          // picture file of its button
        std::string storeAddress;  // its store page
    };

    // The tag page for `hashtag`, with or without its leading '#' ("#TIRAVINE").
    static std::string instagramTagPage(const std::string& hashtag);
    // The search page for `hashtag`; a missing leading '#' is added.
    static std::string twitterSearchPage(const std::string& hashtag);
    static std::string shopPage();
    // The Korean web-comic page for country index 1, the English one otherwise.
    static std::string webComicPage(int countryIndex);
    // This application's store page.
    static std::string storePage();
    // The store page of the application with the package id `packageId`.
    static std::string storePageOf(const std::string& packageId);
    // The maker's other apps, in the order of their buttons.
    static std::vector<OtherApp> otherApps();
};
