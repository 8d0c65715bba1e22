// Country variants of the title's pictures.
#include "locale/CountryImage.h"

#include <cstddef>
#include <utility>

#include "data/UserData.h"
#include "locale/CountryStatics.h"

namespace {

// Works out one picture file name per country and picture id and keeps them in a table. init()
// fills the rows through getCountryImageChannel(); getImageChannel() then reads the row numbered
// by UserData's country, so init() has to run first.
constexpr const char* kBaseNames[CountryImage::kImageCount] = {
    "texture/title/btn_start",
    "texture/title/btn_start_prs",
    "texture/title/img_title_logo",
};

}  // namespace

void CountryImage::init() {
    // Emptying the table first keeps a second call from appending rows behind the old ones.
    imageTable.clear();
    for (const std::string& code : CountryStatics::getCountryStringVec()) {
        const int index = CountryStatics::getIndexByString(code);
        std::vector<std::string> row;
        row.reserve(kImageCount);
        for (int id = 0; id < kImageCount; ++id) row.push_back(getCountryImageChannel(index, id));
        imageTable.push_back(std::move(row));
    }
}

std::string CountryImage::getCountryImageChannel(int index, int id) const {
    if (id < 0 || id >= kImageCount) return "";
    const std::string base = kBaseNames[id];
    if (index == CountryStatics::kKorea) return base + ".png";
    // Vietnam shares the United States suffix: index 2 with id 0 gives
    // "texture/title/btn_start_us.png".
    return base + "_" + CountryStatics::getLowStringByIndex(index) + ".png";
}

std::string CountryImage::getImageChannel(int id) const {
    const int country = UserData::getInstance()->country;
    if (country < 0 || static_cast<std::size_t>(country) >= imageTable.size()) return "";
    const std::vector<std::string>& row = imageTable[static_cast<std::size_t>(country)];
    if (id < 0 || static_cast<std::size_t>(id) >= row.size()) return "";
    return row[static_cast<std::size_t>(id)];
}
