// One save slot: whether it holds a character, the character's name and its record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "character/CharacterBodyInfo.h"

// Slot S is stored under "charactersavedata_S": "_ishave" (bool),
// "_namestr" (text) and the record's keys. Absent keys read as a free slot
// with an empty name and a default record.
struct CharacterSaveData {
    int32_t saveNum = 0;
    bool isHave = false;
    std::string nameStr;
    CharacterBodyInfo bodyInfo;
    // Set by load() when the stored "_ishave" is there but holds no boolean:
    // whether the slot holds a character is then decided from the slots after it.
    bool isHaveUnreadable = false;

    // What the name entry lets a user type; a longer stored name is cut to it when loaded.
    static constexpr size_t kMaxNameBytes = 39;

    // Sets the slot number and loads the slot.
    void init(int slotNum);
    // Replaces the fields with the stored slot; a name longer than
    // kMaxNameBytes is cut at a character boundary (logged).
    void load();
    // Writes the whole slot in one transaction, so a crash leaves it wholly old
    // or wholly new. True when it was committed (or, inside an enclosing
    // transaction, can still be). When this call's own transaction cannot
    // commit (disk full, store locked), the store keeps the old slot and so
    // do the fields: they are loaded again, false is returned, and the user is
    // told once that changes are not being saved.
    bool save();

    // "charactersavedata_" + slot number, the prefix of every key of the slot.
    std::string keyPrefix() const;
};
