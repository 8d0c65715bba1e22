// Texts of the notices added beside the numbered text table, in the current country's language.
#pragma once

#include <string>

enum class NoticeTextId {
    kChangesNotSaved,    // a store write failed: what the user does now is not kept
    kStoreReadOnly,      // the store opened read-only: nothing changed in this run is kept
    kPictureSaved,       // a captured picture reached the gallery
    kPictureNotSaved,    // a captured picture could not be written
    kCharacterNotAdded,  // a new character slot could not be stored
};

class NoticeText {
public:
    NoticeText() = delete;

    // The text in the language of the current country (UserData::country):
    // Korean, Japanese, or English for every other country.
    static std::string get(NoticeTextId id);
};
