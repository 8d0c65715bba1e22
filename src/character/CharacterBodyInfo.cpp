// Operations on a character record and its stored form in the settings store.
#include "character/CharacterBodyInfo.h"

#include <algorithm>

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

// Key suffixes of the stored form. The spellings are part of the stored data
// and must not be corrected, or existing characters would read as defaults.
constexpr const char* kHairColorKey = "_hairColor";
constexpr const char* kCustomColorRKey = "_customColor_R";
constexpr const char* kCustomColorGKey = "_customColor_G";
constexpr const char* kCustomColorBKey = "_customColor_B";
constexpr const char* kAccessoryCntKey = "_additionalaccessorycnt";
constexpr const char* kCorsalyCntKey = "_additionalCORSALYaccessorycnt";
constexpr const char* kAccessoryItemKey = "_additionalAccesrroy_";
constexpr const char* kCorsalyItemKey = "_additionalCORSALYAccesrroy_";

// The extra list of a multi-choice type together with its count, or nulls.
struct ExtraList {
    std::vector<int32_t>* items = nullptr;
    int32_t* count = nullptr;
};

ExtraList extraListOf(CharacterBodyInfo& info, int type) {
    if (type == PART_ACCESSORY) return {&info.additionalAccessoryVec, &info.additionalAccessoryCnt};
    if (type == PART_ACCESSORY_CORSALY) {
        return {&info.additionalCorsalyAccessoryVec, &info.additionalCorsalyAccessoryCnt};
    }
    return {};
}

// Reads the extra list of `type` stored under `keyBase`. The stored count is
// not trusted: wearing every item of the type at once is the longest sensible
// list, so a larger count is cut there (logged) instead of reading, say, two
// billion keys at launch.
std::vector<int32_t> loadList(const engine::SettingsStore& store, const std::string& keyBase, int type,
                              int32_t count) {
    const int32_t limit = ItemStatics::getItemMaxCnt(type);
    if (count > limit) {
        engine::logf(engine::LogLevel::Warning, "CHARACTER",
                     "stored count %d of '%s' is more than the %d items of the type; reading %d", count,
                     keyBase.c_str(), limit, limit);
        count = limit;
    }
    std::vector<int32_t> items;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t item = store.getInteger(keyBase + std::to_string(i));
        items.push_back(item);  // NOLINT(performance-inefficient-vector-operation)
    }
    return items;
}

}  // namespace

void CharacterBodyInfo::reset() {
    std::fill(itemNumVec.begin(), itemNumVec.end(), 0);
    hairColor = 0;
    cleanAccessory(PART_ACCESSORY);
    cleanAccessory(PART_ACCESSORY_CORSALY);
}

void CharacterBodyInfo::changeCateType(int type, int item) {
    if (type < 0 || type >= kPartCnt) return;
    itemNumVec[static_cast<std::size_t>(type)] = item;
}

void CharacterBodyInfo::addAccessory(int type, int item) {
    ExtraList list = extraListOf(*this, type);
    if (list.items == nullptr) return;
    list.items->push_back(item);
    *list.count += 1;
}

void CharacterBodyInfo::deleteAccessry(int type, int item) {
    ExtraList list = extraListOf(*this, type);
    if (list.items == nullptr) return;
    const auto kept = std::remove(list.items->begin(), list.items->end(), item);
    *list.count -= static_cast<int32_t>(list.items->end() - kept);
    list.items->erase(kept, list.items->end());
}

void CharacterBodyInfo::cleanAccessory(int type) {
    ExtraList list = extraListOf(*this, type);
    if (list.items == nullptr) return;
    list.items->clear();
    *list.count = 0;
}

void CharacterBodyInfo::saveUserDefaultData(const std::string& prefix) const {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    engine::SettingsStore::Transaction transaction(store);
    // Every key is the prefix and a suffix: one buffer holds them in turn, so that writing the record
    // allocates no key (it is written at every change in the editor).
    std::string key = prefix;
    key.reserve(prefix.size() + 40);
    const auto set = [&](const char* suffix, const std::string& more, int32_t value) {
        key.resize(prefix.size());
        key += suffix;
        key += more;
        store.setInteger(key, value);
    };
    for (int type = 0; type < kPartCnt; ++type) {
        set("_", ResourceChannelUtil::transTypeToString(type), itemNumVec[static_cast<std::size_t>(type)]);
    }
    set(kHairColorKey, {}, hairColor);
    set(kCustomColorRKey, {}, customColor.r);
    set(kCustomColorGKey, {}, customColor.g);
    set(kCustomColorBKey, {}, customColor.b);
    // The counts are written from the lists, so the stored form stays readable
    // even if a caller changed a list without its count.
    set(kAccessoryCntKey, {}, static_cast<int32_t>(additionalAccessoryVec.size()));
    set(kCorsalyCntKey, {}, static_cast<int32_t>(additionalCorsalyAccessoryVec.size()));
    for (std::size_t i = 0; i < additionalAccessoryVec.size(); ++i) {
        set(kAccessoryItemKey, std::to_string(i), additionalAccessoryVec[i]);
    }
    for (std::size_t i = 0; i < additionalCorsalyAccessoryVec.size(); ++i) {
        set(kCorsalyItemKey, std::to_string(i), additionalCorsalyAccessoryVec[i]);
    }
}

void CharacterBodyInfo::loadUserDefaultData(const std::string& prefix) {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    itemNumVec.assign(kPartCnt, 0);
    for (int type = 0; type < kPartCnt; ++type) {
        itemNumVec[static_cast<std::size_t>(type)] =
            store.getInteger(prefix + "_" + ResourceChannelUtil::transTypeToString(type));
    }
    hairColor = store.getInteger(prefix + kHairColorKey);
    customColor = {static_cast<uint8_t>(store.getInteger(prefix + kCustomColorRKey) & 0xFF),
                   static_cast<uint8_t>(store.getInteger(prefix + kCustomColorGKey) & 0xFF),
                   static_cast<uint8_t>(store.getInteger(prefix + kCustomColorBKey) & 0xFF)};
    additionalAccessoryVec = loadList(store, prefix + kAccessoryItemKey, PART_ACCESSORY,
                                      store.getInteger(prefix + kAccessoryCntKey));
    additionalCorsalyAccessoryVec = loadList(store, prefix + kCorsalyItemKey, PART_ACCESSORY_CORSALY,
                                             store.getInteger(prefix + kCorsalyCntKey));
    // Counts follow the lists read, so a negative stored count reads as an empty list.
    additionalAccessoryCnt = static_cast<int32_t>(additionalAccessoryVec.size());
    additionalCorsalyAccessoryCnt = static_cast<int32_t>(additionalCorsalyAccessoryVec.size());
}

bool CharacterBodyInfo::operator==(const CharacterBodyInfo& other) const {
    return itemNumVec == other.itemNumVec && additionalAccessoryVec == other.additionalAccessoryVec &&
           additionalCorsalyAccessoryVec == other.additionalCorsalyAccessoryVec &&
           hairColor == other.hairColor && additionalAccessoryCnt == other.additionalAccessoryCnt &&
           additionalCorsalyAccessoryCnt == other.additionalCorsalyAccessoryCnt &&
           customColor == other.customColor;
}
