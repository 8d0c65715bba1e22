// The 101 save slots of characters, kept in memory and packed from slot 1.
#pragma once

#include <cstdint>
#include <vector>

#include "app/SingleTon.h"
#include "data/CharacterSaveData.h"

// Slot 0 is a scratch slot that never counts as a character; slots 1 to 100
// hold the characters without gaps. Every change is written at once; a change
// that moves several slots is one transaction, so after a crash the slots are
// wholly as before or wholly as after.
class CharacterSaveDataManager : public SingleTon<CharacterSaveDataManager> {
public:
    static constexpr int kSlotCnt = 101;
    static constexpr int kMaxCharacterCnt = 100;

    // Loads slots 0 to 100 from the settings store (again, if called twice) and
    // counts them. A slot whose occupied flag is unreadable counts as occupied
    // when a slot after it is, or when its record is not a reset one (logged),
    // so no character after it is hidden and none is written over.
    void init();
    // Counts the occupied slots from slot 1 up to the first free one.
    void renewHaveDataCnt();
    // Puts a default character named "charater #n" into slot n = count + 1
    // and stores it. False when nothing was added: 100 characters exist, or
    // the slot could not be written (the slot stays free, the count as it was).
    [[nodiscard]] bool addData();
    // Frees slot `saveNum` and moves every later character one slot down.
    // Does nothing (and logs) unless 1 <= saveNum <= the character count.
    void deleteData(int saveNum);

    // Number of characters: slots 1 to this number are occupied.
    int getHaveDataCnt() const { return haveDataCnt; }
    // The slot with this number, or null outside 0 to 100 or before init().
    CharacterSaveData* getSaveData(int saveNum);

private:
    friend class SingleTon<CharacterSaveDataManager>;
    CharacterSaveDataManager() = default;

    void decideUnreadableFlags();
    // Marks a slot free with a default record (its name stays) and writes it.
    void clearSlot(CharacterSaveData& slot);

    int32_t haveDataCnt = 0;
    std::vector<CharacterSaveData> saveDataVec;
};
