// Country codes to indices, suffixes and fonts.
#include "locale/CountryStatics.h"

// Answers country questions from fixed lists without keeping state. A new code has to sit at the
// position of its index, because tables built from this list are read by index.
std::vector<std::string> CountryStatics::getCountryStringVec() { return {"US", "KR", "VN", "JP"}; }

int CountryStatics::getIndexByString(const std::string& code) {
    if (code == "KR") return kKorea;
    if (code == "VN") return kVietnam;
    if (code == "JP") return kJapan;
    return kUnitedStates;
}

std::string CountryStatics::getLowStringByIndex(int index) {
    switch (index) {
        case kKorea:
            return "kr";
        case kJapan:
            return "jp";
        // Vietnam lands here too.
        default:
            return "us";
    }
}

std::string CountryStatics::getCountryFontChannel(int index) {
    return index == kJapan ? "fonts/YasashisaBold.otf" : "fonts/BMJUA_otf.otf";
}
