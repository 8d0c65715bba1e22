// Characters the application benchmarks store before they measure: one fully dressed figure, or many
// dressed a little differently, and the keys a slot's write sets.
#pragma once

#include <string>
#include <vector>

#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "data/CharacterSaveDataManager.h"

namespace bench_support {

// Slot 1 wearing an item in most categories, so each sticker of it draws a full figure; with
// `extraAccessory`, one extra accessory too (set up again by every call: it replaces an earlier one).
inline void storeDressedCharacter(bool extraAccessory) {
    CharacterSaveDataManager& slots = *CharacterSaveDataManager::getInstance();
    if (slots.getHaveDataCnt() == 0 && !slots.addData()) return;
    CharacterSaveData& slot = *slots.getSaveData(1);
    const int items[][2] = {{PART_HAIR, 80},       {PART_EYE, 69},   {PART_EYEBROW, 45},   {PART_MOUSE, 35},
                            {PART_TOPCLOTHES, 57}, {PART_COAT, 107}, {PART_BOTCLOTHES, 4}, {PART_SHOES, 9},
                            {PART_ACCESSORY, 13},  {PART_WING, 2}};
    for (const auto& item : items) slot.bodyInfo.changeCateType(item[0], item[1]);
    if (extraAccessory) {
        slot.bodyInfo.cleanAccessory(PART_ACCESSORY);
        slot.bodyInfo.addAccessory(PART_ACCESSORY, 54);
    }
    slot.save();
}

// Slots 1 to `count`, each dressed a little differently so that the bodies are not all alike.
inline void storeVariedCharacters(int count) {
    CharacterSaveDataManager& saves = *CharacterSaveDataManager::getInstance();
    while (saves.getHaveDataCnt() < count && saves.addData()) {
    }
    for (int slot = 1; slot <= count; ++slot) {
        CharacterSaveData& data = *saves.getSaveData(slot);
        data.bodyInfo.changeCateType(PART_HAIR, 1 + slot % 60);
        data.bodyInfo.changeCateType(PART_EYE, 1 + slot % 40);
        data.bodyInfo.changeCateType(PART_TOPCLOTHES, 1 + slot % 30);
        data.bodyInfo.changeCateType(PART_BOTCLOTHES, 1 + slot % 30);
        data.bodyInfo.changeCateType(PART_SHOES, 1 + slot % 9);
        data.save();
    }
}

// Every key that writing `slot` sets when it holds no extra accessories.
inline std::vector<std::string> slotKeys(int slot) {
    const std::string prefix = "charactersavedata_" + std::to_string(slot);
    std::vector<std::string> keys = {prefix + "_ishave", prefix + "_namestr"};
    for (int type = 0; type < PART_TYPE_CNT; ++type)
        keys.push_back(prefix + "_" + ResourceChannelUtil::transTypeToString(type));
    for (const char* key : {"_hairColor", "_customColor_R", "_customColor_G", "_customColor_B",
                            "_additionalaccessorycnt", "_additionalCORSALYaccessorycnt"}) {
        keys.push_back(prefix + key);
    }
    return keys;
}

}  // namespace bench_support
