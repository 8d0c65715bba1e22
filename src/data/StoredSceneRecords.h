// What the settings store holds of the composed scene, as this process last wrote it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "character/CharacterBodyInfo.h"
#include "data/StickerSaveInfo.h"

// Lets a scene write leave out the keys it would write with the values they already hold: a record i
// is "held" when the store's keys of record i were last written by this process from values equal to the
// record's, and the write committed. Nothing is known after loading or after a write that may not have
// reached the store; then every record is written again.
class StoredSceneRecords {
public:
    void forget();

    bool holdsBgType(int32_t bgType) const { return bgType_ == bgType; }
    bool holdsCount(int32_t count) const { return count_ == count; }
    // True when writing `record` as record i (1-based) would change no key.
    bool holds(int i, const StickerSaveInfo& record) const;

    void noteBgType(int32_t bgType) { bgType_ = bgType; }
    void noteCount(int32_t count) { count_ = count; }
    void note(int i, const StickerSaveInfo& record);
    // Record i's keys are being written with values not yet known to have reached the store.
    void forgetRecord(int i);

private:
    // The values of one record's keys; the body only for a character, whose body keys it writes.
    struct Written {
        int32_t type = 0;
        int32_t num = 0;
        uint32_t xBits = 0, yBits = 0;  // the floats bit for bit: -0 and 0 are stored apart
        uint32_t scaleBits = 0, rotationBits = 0;
        bool flip = false;
        std::string str;
        CharacterBodyInfo bodyInfo;
    };

    static Written writtenFrom(const StickerSaveInfo& record);

    std::optional<int32_t> bgType_;
    std::optional<int32_t> count_;
    std::vector<std::optional<Written>> records_;  // record i at i - 1
};
