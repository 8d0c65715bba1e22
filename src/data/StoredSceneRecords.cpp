// Remembering the scene records as written, to tell which ones a write must send again.
#include "data/StoredSceneRecords.h"

#include <cstring>

namespace {

// Comparing bits also lets a NaN match itself; with == such a record would never be held and would
// be written every time.
uint32_t bitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

void StoredSceneRecords::forget() {
    bgType_.reset();
    count_.reset();
    records_.clear();
}

StoredSceneRecords::Written StoredSceneRecords::writtenFrom(const StickerSaveInfo& record) {
    Written written;
    written.type = record.type;
    written.num = record.num;
    written.xBits = bitsOf(record.position.x);
    written.yBits = bitsOf(record.position.y);
    written.scaleBits = bitsOf(record.transform.scale);
    written.rotationBits = bitsOf(record.transform.rotation);
    written.flip = record.transform.flip;
    written.str = record.str;
    // For other types the body stays at its default, and holds() skips it by the same type test.
    if (record.type == 0) written.bodyInfo = record.bodyInfo;
    return written;
}

bool StoredSceneRecords::holds(int i, const StickerSaveInfo& record) const {
    if (i < 1 || i > static_cast<int>(records_.size())) return false;
    const std::optional<Written>& stored = records_[static_cast<std::size_t>(i - 1)];
    // An empty entry means unknown, not absent from the store, so the record gets written.
    if (!stored) return false;
    // A record that is no character writes no body keys, so its body does not matter; a character's does.
    return stored->type == record.type && stored->num == record.num &&
           stored->xBits == bitsOf(record.position.x) && stored->yBits == bitsOf(record.position.y) &&
           stored->scaleBits == bitsOf(record.transform.scale) &&
           stored->rotationBits == bitsOf(record.transform.rotation) &&
           stored->flip == record.transform.flip && stored->str == record.str &&
           (record.type != 0 || stored->bodyInfo == record.bodyInfo);
}

void StoredSceneRecords::note(int i, const StickerSaveInfo& record) {
    if (i < 1) return;
    // Grows but never shrinks: noting record 3 first leaves 1 and 2 empty, thus unknown. Notes
    // past a reduced scene count stay true, because a scene write leaves those keys in the store.
    if (static_cast<int>(records_.size()) < i) records_.resize(static_cast<std::size_t>(i));
    records_[static_cast<std::size_t>(i - 1)] = writtenFrom(record);
}

void StoredSceneRecords::forgetRecord(int i) {
    // Empties the entry in place, since erasing it would shift every later record to the wrong
    // index. saveStickerData() calls this before setting keys, and note() fills the entry again
    // only after the commit.
    if (i >= 1 && i <= static_cast<int>(records_.size())) records_[static_cast<std::size_t>(i - 1)].reset();
}
