// The country table: country codes, their indices, file suffixes and fonts.
#pragma once

#include <string>
#include <vector>

class CountryStatics {
public:
    CountryStatics() = delete;

    // The country index (UserData::country): United States for every country not listed.
    enum CountryIndex : int { kUnitedStates = 0, kKorea = 1, kVietnam = 2, kJapan = 3 };

    // "US", "KR", "VN", "JP": row n of the text and picture tables is index n.
    static std::vector<std::string> getCountryStringVec();
    // Exact, case-sensitive match of a two-letter code; anything else gives 0.
    static int getIndexByString(const std::string& code);
    // File suffix of an index: "us", "kr", "jp"; "us" for anything else.
    static std::string getLowStringByIndex(int index);
    // Font file of an index: Japanese has its own, every other index the default.
    static std::string getCountryFontChannel(int index);
};
