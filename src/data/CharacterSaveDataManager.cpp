// Counting, adding and deleting characters in the save slots.
#include "data/CharacterSaveDataManager.h"

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"

void CharacterSaveDataManager::init() {
    saveDataVec.assign(kSlotCnt, CharacterSaveData{});
    for (int slot = 0; slot < kSlotCnt; ++slot) saveDataVec[static_cast<std::size_t>(slot)].init(slot);
    decideUnreadableFlags();
    renewHaveDataCnt();
}

void CharacterSaveDataManager::decideUnreadableFlags() {
    // Characters are packed from slot 1: a slot before an occupied one held a
    // character too. A freed slot has its record reset, so a record that is not
    // marks a character as well.
    bool laterOccupied = false;
    for (int slot = kMaxCharacterCnt; slot >= 1; --slot) {
        CharacterSaveData& data = saveDataVec[static_cast<std::size_t>(slot)];
        if (data.isHaveUnreadable) {
            CharacterBodyInfo cleared = data.bodyInfo;
            cleared.reset();
            data.isHave = laterOccupied || !(cleared == data.bodyInfo);
            engine::logf(engine::LogLevel::Warning, "SAVEDATA",
                         "slot %d has an unreadable occupied flag; read as %s", slot,
                         data.isHave ? "occupied" : "free");
        }
        laterOccupied = laterOccupied || data.isHave;
    }
}

void CharacterSaveDataManager::renewHaveDataCnt() {
    int32_t count = 0;
    for (int slot = 1; slot <= kMaxCharacterCnt; ++slot) {
        const CharacterSaveData* data = getSaveData(slot);
        if (data == nullptr || !data->isHave) break;
        count = slot;
    }
    haveDataCnt = count;
}

bool CharacterSaveDataManager::addData() {
    renewHaveDataCnt();
    CharacterSaveData* slot = getSaveData(haveDataCnt + 1);
    if (haveDataCnt >= kMaxCharacterCnt || slot == nullptr) return false;
    slot->isHave = true;
    slot->nameStr = "charater #" + std::to_string(slot->saveNum);
    slot->bodyInfo.reset();
    // A slot that cannot be written is loaded back as free, so the count stays.
    const bool stored = slot->save();
    renewHaveDataCnt();
    return stored;
}

void CharacterSaveDataManager::deleteData(int saveNum) {
    renewHaveDataCnt();
    // Slot 0 or a free slot would shift the characters into the scratch slot
    // or wipe the last character, so only occupied slots are deleted.
    if (saveNum < 1 || saveNum > haveDataCnt) {
        engine::logf(engine::LogLevel::Warning, "SAVEDATA",
                     "cannot delete slot %d (characters are in slots 1 to %d)", saveNum, haveDataCnt);
        return;
    }
    const int lastSlot = haveDataCnt;
    engine::SettingsStore::Transaction transaction(engine::SettingsStore::shared());
    clearSlot(saveDataVec[static_cast<std::size_t>(saveNum)]);
    for (int from = saveNum + 1; from <= haveDataCnt; ++from) {
        const CharacterSaveData& source = saveDataVec[static_cast<std::size_t>(from)];
        CharacterSaveData& target = saveDataVec[static_cast<std::size_t>(from - 1)];
        target.isHave = true;
        target.nameStr = source.nameStr;
        target.bodyInfo = source.bodyInfo;
        target.save();
    }
    if (haveDataCnt > saveNum) clearSlot(saveDataVec[static_cast<std::size_t>(haveDataCnt)]);
    // Not committed: the store still has every slot as before, so memory takes them back.
    if (!transaction.end()) {
        for (int slot = saveNum; slot <= lastSlot; ++slot) saveDataVec[static_cast<std::size_t>(slot)].load();
    }
    renewHaveDataCnt();
}

CharacterSaveData* CharacterSaveDataManager::getSaveData(int saveNum) {
    if (saveNum < 0 || saveNum >= static_cast<int>(saveDataVec.size())) return nullptr;
    return &saveDataVec[static_cast<std::size_t>(saveNum)];
}

void CharacterSaveDataManager::clearSlot(CharacterSaveData& slot) {
    slot.isHave = false;
    slot.bodyInfo.reset();
    slot.save();
}
