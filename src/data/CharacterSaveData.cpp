// Loading and writing one save slot.
#include "data/CharacterSaveData.h"

#include "data/StoreNotice.h"
#include "data/StoredText.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"

void CharacterSaveData::init(int slotNum) {
    saveNum = slotNum;
    load();
}

void CharacterSaveData::load() {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    const std::string prefix = keyPrefix();
    isHave = store.getBool(prefix + "_ishave");
    // A flag of another type reads as each default given.
    isHaveUnreadable =
        !isHave && store.getBool(prefix + "_ishave", true) && store.contains(prefix + "_ishave");
    nameStr = store.getString(prefix + "_namestr");
    if (nameStr.size() > kMaxNameBytes) {
        engine::logf(engine::LogLevel::Warning, "SAVEDATA", "slot %d has a name of %zu bytes; cut to %zu",
                     saveNum, nameStr.size(), kMaxNameBytes);
        nameStr = StoredText::bounded(std::move(nameStr), kMaxNameBytes);
    }
    bodyInfo.loadUserDefaultData(prefix);
}

bool CharacterSaveData::save() {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    engine::SettingsStore::Transaction transaction(store);
    const std::string prefix = keyPrefix();
    store.setBool(prefix + "_ishave", isHave);
    store.setString(prefix + "_namestr", nameStr);
    bodyInfo.saveUserDefaultData(prefix);
    const bool committed = transaction.end();
    // A slot that differs from the store would later be written over other
    // characters; an enclosing transaction's owner reloads what it changed.
    if (!transaction.isOutermost()) return committed;
    if (!committed) load();
    StoreNotice::reportWrite(committed);
    return committed;
}

std::string CharacterSaveData::keyPrefix() const { return "charactersavedata_" + std::to_string(saveNum); }
