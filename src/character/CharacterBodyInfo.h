// The record of one character: the item of each part, extra accessories and hair colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

// A plain value, copied freely. Each count equals the length of its list and
// itemNumVec always holds one entry per part type (20); the operations below
// keep that.
struct CharacterBodyInfo {
    // Entry t is the item worn for part type t; entry 0 is the skin colour index.
    std::vector<int32_t> itemNumVec = std::vector<int32_t>(kPartCnt, 0);
    // Extra "accessory" (type 11) and "accessory_corsaly" (type 17) items worn
    // besides the main item of the type; the same item may appear twice.
    std::vector<int32_t> additionalAccessoryVec;
    std::vector<int32_t> additionalCorsalyAccessoryVec;
    // Preset hair colour index 0 to 15, or kCustomHairColor for customColor.
    int32_t hairColor = 0;
    int32_t additionalAccessoryCnt = 0;
    int32_t additionalCorsalyAccessoryCnt = 0;
    engine::Color3B customColor = engine::Color3B::black();

    static constexpr int kPartCnt = 20;
    static constexpr int32_t kCustomHairColor = -1;

    // Every part back to item 0, hair colour 0, no extras; customColor is kept.
    void reset();
    // Wears `item` for `type`; a type outside 0 to 19 is ignored.
    void changeCateType(int type, int item);
    // Appends an extra item for type 11 or 17; other types are ignored.
    void addAccessory(int type, int item);
    // Removes every extra entry equal to `item` for type 11 or 17, keeping the
    // order of the rest; other types are ignored.
    void deleteAccessry(int type, int item);
    // Removes every extra item of type 11 or 17; other types are ignored.
    void cleanAccessory(int type);

    // Writes every key under `prefix` to the shared settings store in one
    // transaction. List keys past the current counts are left in the store.
    void saveUserDefaultData(const std::string& prefix) const;
    // Reads every key under `prefix`; an absent key reads as 0, and list keys
    // past the stored counts are ignored.
    void loadUserDefaultData(const std::string& prefix);

    bool operator==(const CharacterBodyInfo& other) const;
    bool operator!=(const CharacterBodyInfo& other) const { return !(*this == other); }
};
