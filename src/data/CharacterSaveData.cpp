// Loading and writing one save slot.
#include "data/CharacterSaveData.h"

#include "engine/store/SettingsStore.h"

void CharacterSaveData::init(int slotNum) {
    saveNum = slotNum;
    load();
}

void CharacterSaveData::load() {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    const std::string prefix = keyPrefix();
    isHave = store.getBool(prefix + "_ishave");
    nameStr = store.getString(prefix + "_namestr");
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
    if (!committed && transaction.isOutermost()) load();
    return committed;
}

std::string CharacterSaveData::keyPrefix() const { return "charactersavedata_" + std::to_string(saveNum); }
