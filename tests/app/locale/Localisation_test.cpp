// Country codes to indices, and the texts, fonts and title pictures that follow the country.
#include <string>

#include "data/UserData.h"
#include "gtest/gtest.h"
#include "locale/CountryImage.h"
#include "locale/CountryStatics.h"
#include "locale/CountryText.h"

namespace {

// One row follows a single code through the lookups: the code gives an index, the index goes into
// UserData's country, and the text, font and picture getters read it from there.
struct CountryCase {
    // A std::string rather than a const char* because one row holds "K" followed by a zero byte;
    // the explicit length 2 keeps that byte, where a C string would end after "K".
    std::string code;
    int index;
    const char* saveText;  // text 7
    const char* font;
    const char* logo;  // picture 2
};

// The whole chain from a device code to what the screens show.
const CountryCase kCountries[] = {
    {"KR", 1, "저장 하시겠습니까 ?", "fonts/BMJUA_otf.otf", "texture/title/img_title_logo.png"},
    {"VN", 2, "Save ?", "fonts/BMJUA_otf.otf", "texture/title/img_title_logo_us.png"},
    {"JP", 3, "保存しますか？", "fonts/YasashisaBold.otf", "texture/title/img_title_logo_jp.png"},
    {"US", 0, "Save ?", "fonts/BMJUA_otf.otf", "texture/title/img_title_logo_us.png"},
    {"jp", 0, "Save ?", "fonts/BMJUA_otf.otf", "texture/title/img_title_logo_us.png"},
    {"kr", 0, "Save ?", "fonts/BMJUA_otf.otf", "texture/title/img_title_logo_us.png"},
    {"", 0, "Save ?", "fonts/BMJUA_otf.otf", "texture/title/img_title_logo_us.png"},
    {"KOR", 0, "Save ?", "fonts/BMJUA_otf.otf", "texture/title/img_title_logo_us.png"},
    {"KRX", 0, "Save ?", "fonts/BMJUA_otf.otf", "texture/title/img_title_logo_us.png"},
    {"GB", 0, "Save ?", "fonts/BMJUA_otf.otf", "texture/title/img_title_logo_us.png"},
    {std::string("K\0", 2), 0, "Save ?", "fonts/BMJUA_otf.otf", "texture/title/img_title_logo_us.png"},
};

// The text and picture tables are singletons that outlive a test, and so is the country in
// UserData, which is the hidden input of the getters that take no country.
class LocalisationTest : public ::testing::Test {
protected:
    void SetUp() override {
        CountryText::getInstance()->init();
        CountryImage::getInstance()->init();
    }
    // Several tests leave the country at 3 or 1; without this reset the next test in the process
    // would start with it.
    void TearDown() override { UserData::getInstance()->country = 0; }
};

TEST_F(LocalisationTest, TheCountryCodeDecidesIndexTextsFontAndPictures) {
    for (const CountryCase& c : kCountries) {
        // The match is exact: "jp" in lower case, "KOR" with three letters and the empty code all
        // get index 0, the same as "US".
        const int index = CountryStatics::getIndexByString(c.code);
        EXPECT_EQ(index, c.index) << "'" << c.code << "'";
        UserData::getInstance()->country = index;
        EXPECT_EQ(CountryText::getInstance()->getTypeText(7), c.saveText) << c.code;
        EXPECT_EQ(CountryText::getInstance()->getCountryFont(), c.font) << c.code;
        EXPECT_EQ(CountryImage::getInstance()->getImageChannel(2), c.logo) << c.code;
    }
}

TEST_F(LocalisationTest, EveryTextOfEveryLanguage) {
    struct TextRow {
        int id;
        const char* korean;
        const char* english;
        const char* japanese;
    };
    const TextRow rows[] = {
        {0, "초기화 하겠습니까 ?", "Would you reset all ?", "初期化しますか？"},
        {1, "캐릭터를 삭제하겠습니까 ?", "Delete the character ?", "キャラクターを削除しますか？"},
        {2, "종료 하겠습니까 ?", "Do you want to quit ?", "終了しますか？"},
        {3, "텍스트를 입력", "Enter Text", "テキストを入力"},
        {5, "별점을 주시겠습니까 ?", "Rate Us ?", "評価をいただけますか？"},
        {6, "최대 100개까지 저장가능합니다", "Up to 100 can be stored", "最大100個まで保存可能です"},
        {7, "저장 하시겠습니까 ?", "Save ?", "保存しますか？"},
        {9, "#TIRAVINE", "#TIRAVINE", "#TIRAVINE"},
    };
    const CountryText& texts = *CountryText::getInstance();
    for (const TextRow& row : rows) {
        EXPECT_EQ(texts.getCountryText(1, row.id), row.korean) << row.id;
        EXPECT_EQ(texts.getCountryText(0, row.id), row.english) << row.id;
        // Vietnam, index 2, has no texts of its own and shares the English ones.
        EXPECT_EQ(texts.getCountryText(2, row.id), row.english) << row.id;
        EXPECT_EQ(texts.getCountryText(3, row.id), row.japanese) << row.id;
        for (int country = 0; country < 4; ++country) {
            UserData::getInstance()->country = country;
            EXPECT_EQ(texts.getTypeText(row.id), texts.getCountryText(country, row.id)) << row.id;
        }
    }
}

TEST_F(LocalisationTest, IdsWithoutTextGiveASingleSpace) {
    const CountryText& texts = *CountryText::getInstance();
    for (int country = 0; country < 4; ++country) {
        UserData::getInstance()->country = country;
        // 4 and 8 are gaps between the ids that have a text; 10 and 38 lie beyond 9, the last id
        // in the rows above.
        for (const int id : {4, 8, 10, 38}) {
            EXPECT_EQ(texts.getCountryText(country, id), " ") << id;
            EXPECT_EQ(texts.getTypeText(id), " ") << id;
        }
        for (const int id : {-1, 39, 1000}) EXPECT_EQ(texts.getTypeText(id), " ") << id;
    }
    // Local objects on which init() is never called. Text 7 and picture 2 exist for Korea once the
    // tables are built, so the fallback values here come from the empty tables and not from a bad
    // id.
    const CountryText unbuilt;
    const CountryImage unbuiltImages;
    UserData::getInstance()->country = 1;
    EXPECT_EQ(unbuilt.getTypeText(7), " ");
    EXPECT_EQ(unbuiltImages.getImageChannel(2), "");
}

TEST_F(LocalisationTest, TitlePicturesHaveNoSuffixForKoreaOnly) {
    const CountryImage& images = *CountryImage::getInstance();
    const char* const bases[] = {"texture/title/btn_start", "texture/title/btn_start_prs",
                                 "texture/title/img_title_logo"};
    for (int id = 0; id < 3; ++id) {
        const std::string base = bases[id];
        EXPECT_EQ(images.getCountryImageChannel(1, id), base + ".png");
        EXPECT_EQ(images.getCountryImageChannel(0, id), base + "_us.png");
        EXPECT_EQ(images.getCountryImageChannel(2, id), base + "_us.png");
        EXPECT_EQ(images.getCountryImageChannel(3, id), base + "_jp.png");
    }
    UserData::getInstance()->country = 3;
    EXPECT_EQ(images.getImageChannel(0), "texture/title/btn_start_jp.png");
    // Past the last id, 2, and below zero the answer is an empty path, whereas a missing text
    // gives a space.
    EXPECT_EQ(images.getImageChannel(3), "");
    EXPECT_EQ(images.getImageChannel(-1), "");
}

TEST(CountryStatics, SuffixesAndFontsOfEveryIndex) {
    // The position in this list is the country index, so the order matters: "VN" at position 2 is
    // index 2.
    EXPECT_EQ(CountryStatics::getCountryStringVec(), (std::vector<std::string>{"US", "KR", "VN", "JP"}));
    const struct {
        int index;
        const char* suffix;
        const char* font;
    } cases[] = {
        {0, "us", "fonts/BMJUA_otf.otf"}, {1, "kr", "fonts/BMJUA_otf.otf"},
        {2, "us", "fonts/BMJUA_otf.otf"}, {3, "jp", "fonts/YasashisaBold.otf"},
        {4, "us", "fonts/BMJUA_otf.otf"}, {-1, "us", "fonts/BMJUA_otf.otf"},
    };
    // Index 1 has the suffix "kr" here although Korean title pictures carry none, so the picture
    // names need their own case for Korea. Indices 4 and -1 lie outside the list and fall back to
    // the values of 0.
    for (const auto& c : cases) {
        EXPECT_EQ(CountryStatics::getLowStringByIndex(c.index), c.suffix) << c.index;
        EXPECT_EQ(CountryStatics::getCountryFontChannel(c.index), c.font) << c.index;
    }
}

}  // namespace
