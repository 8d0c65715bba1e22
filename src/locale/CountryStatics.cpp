// Country codes to indices, suffixes and fonts.
#include "locale/CountryStatics.h"

std::vector<std::string> CountryStatics::getCountryStringVec() { return {"US", "KR", "VN", "JP"}; }

int CountryStatics::getIndexByString(const std::string& code) {
    if (code.size() != 2) return 0;
    if (code == "KR") return 1;
    if (code == "VN") return 2;
    if (code == "JP") return 3;
    return 0;
}

std::string CountryStatics::getLowStringByIndex(int index) {
    switch (index) {
        case 1:
            return "kr";
        case 3:
            return "jp";
        default:
            return "us";
    }
}

std::string CountryStatics::getCountryFontChannel(int index) {
    return index == 3 ? "fonts/YasashisaBold.otf" : "fonts/BMJUA_otf.otf";
}
