// The notice texts in Korean, English and Japanese.
#include "locale/NoticeText.h"

#include "data/UserData.h"
#include "locale/CountryStatics.h"

namespace {

// Looks up a notice by its id in a constant table and returns the column that fits the current
// country.
struct LocalisedNotice {
    NoticeTextId id;
    const char* korean;
    const char* english;
    const char* japanese;
};

// Rows are found by id, not by position, so their order is free, but each id needs its own row to
// have a text.
constexpr LocalisedNotice kNotices[] = {
    {NoticeTextId::kChangesNotSaved, "변경 내용이 저장되지 않습니다", "Changes are not being saved",
     "変更が保存されていません"},
    {NoticeTextId::kStoreReadOnly, "저장 공간에 쓸 수 없어 변경 내용이 저장되지 않습니다",
     "Storage is read-only: changes will not be kept", "保存先に書き込めないため、変更は保存されません"},
    {NoticeTextId::kPictureSaved, "사진에 저장되었습니다", "Saved to Pictures", "写真に保存しました"},
    {NoticeTextId::kPictureNotSaved, "사진을 저장하지 못했습니다", "Could not save the picture",
     "画像を保存できませんでした"},
    {NoticeTextId::kCharacterNotAdded, "캐릭터를 추가하지 못했습니다", "Could not add a character",
     "キャラクターを追加できませんでした"},
};

}  // namespace

// The country is read on each call, so a changed country shows in the next text fetched.
std::string NoticeText::get(NoticeTextId id) {
    const int country = UserData::getInstance()->country;
    for (const LocalisedNotice& notice : kNotices) {
        if (notice.id != id) continue;
        if (country == CountryStatics::kJapan) return notice.japanese;
        if (country == CountryStatics::kKorea) return notice.korean;
        return notice.english;
    }
    // Reached only when no row carries the id; the result is an empty string.
    return {};
}
