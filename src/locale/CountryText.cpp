// Texts in Korean, English and Japanese by text id.
#include "locale/CountryText.h"

#include <cstddef>
#include <utility>

#include "data/UserData.h"
#include "locale/CountryStatics.h"

namespace {

// Looks up the application's texts by country and id. init() runs each listed code through
// getCountryText() and stores the answers in textTable, one row per code; getTypeText() then reads
// the row of UserData's current country, so a changed country takes effect without a rebuild. The
// font is not part of the table and comes straight from CountryStatics.
struct LocalisedText {
    int id;
    const char* korean;
    const char* english;
    const char* japanese;
};

// Only these ids carry text; every other id is a single space.
constexpr LocalisedText kTexts[] = {
    {0, "초기화 하겠습니까 ?", "Would you reset all ?", "初期化しますか？"},
    {1, "캐릭터를 삭제하겠습니까 ?", "Delete the character ?", "キャラクターを削除しますか？"},
    {2, "종료 하겠습니까 ?", "Do you want to quit ?", "終了しますか？"},
    {3, "텍스트를 입력", "Enter Text", "テキストを入力"},
    {5, "별점을 주시겠습니까 ?", "Rate Us ?", "評価をいただけますか？"},
    {6, "최대 100개까지 저장가능합니다", "Up to 100 can be stored", "最大100個まで保存可能です"},
    {7, "저장 하시겠습니까 ?", "Save ?", "保存しますか？"},
    {9, "#TIRAVINE", "#TIRAVINE", "#TIRAVINE"},
};

constexpr const char* kNoText = " ";

}  // namespace

void CountryText::init() {
    textTable.clear();
    for (const std::string& code : CountryStatics::getCountryStringVec()) {
        const int index = CountryStatics::getIndexByString(code);
        std::vector<std::string> row;
        row.reserve(kTextCount);
        // Ids run from 0 to 38 without gaps, so that an id is also its position in the row; id 4,
        // absent from kTexts, still takes its place with " ".
        for (int id = 0; id < kTextCount; ++id) row.push_back(getCountryText(index, id));
        textTable.push_back(std::move(row));
    }
}

std::string CountryText::getCountryText(int index, int id) const {
    for (const LocalisedText& text : kTexts) {
        if (text.id != id) continue;
        if (index == CountryStatics::kJapan) return text.japanese;
        if (index == CountryStatics::kKorea) return text.korean;
        // Vietnam, index 2, reads English: id 7 gives "Save ?".
        return text.english;
    }
    return kNoText;
}

std::string CountryText::getTypeText(int id) const {
    const int country = UserData::getInstance()->country;
    // An empty table fails this check for every country, which gives the answer before init().
    if (country < 0 || static_cast<std::size_t>(country) >= textTable.size()) return kNoText;
    const std::vector<std::string>& row = textTable[static_cast<std::size_t>(country)];
    if (id < 0 || static_cast<std::size_t>(id) >= row.size()) return kNoText;
    return row[static_cast<std::size_t>(id)];
}

std::string CountryText::getCountryFont() const {
    return CountryStatics::getCountryFontChannel(UserData::getInstance()->country);
}
