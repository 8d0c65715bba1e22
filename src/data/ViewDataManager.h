// The composed scene in memory and in the settings store: the background and every sticker record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SingleTon.h"
#include "data/StickerSaveInfo.h"
#include "data/StoredSceneRecords.h"
#include "engine/store/SettingsStore.h"

class StickerBase;

// Stored form: "viewdata_bgtype" and "viewdata_stickercnt" (integers), and
// for record i = 1 to the count "viewdata_sticker_type_" + i, "..._num_" + i
// (integers), "..._xpos_" + i, "..._ypos_" + i (floats), "..._str_" + i
// (text), "..._scale_" + i, "..._rotation_" + i (floats, 1 and 0 when absent),
// "..._flip_" + i (bool, false when absent) and, for characters only, the character record's keys under
// "viewdata_sticker_bodyinfo_" + i. Record i of the store is saveInfoVec[i - 1];
// keys past the count stay in the store unread.
//
// The records are in the canvas's drawing order and mirror its stickers:
// getStickerCnt() always equals the number of records. Each whole-scene write
// (save(), and so every delete and reset) and each addition is one
// transaction, so after a crash the stored scene is wholly the old or the new one.
//
// saveChangedRecords() leaves the store exactly as save() would, writing only
// the keys whose values differ from what this process last wrote: a release
// of the finger on a canvas of many stickers rewrites the one that moved.
class ViewDataManager : public SingleTon<ViewDataManager> {
public:
    // Empties the scene in memory and loads the stored one. Returns true.
    bool init();
    // Reads the stored scene: the records 1 to the stored count that are in the
    // store, in order, skipping a missing one and keeping those after it. A count
    // that cannot be one (negative, another type, past any integer) is not
    // trusted: every record present is read. A record of a type or item that does
    // not exist is dropped (logged); a text that is not UTF-8 reads as empty, and
    // one longer than its kind allows is cut (logged). When the store said
    // something else than what was read, the records read are written back at
    // once as 1 to n with their count (one log line), so that store and memory agree again.
    void load();
    // Writes the whole scene: every bound record is refreshed from its sticker
    // first; a record not bound to a sticker is written with the values it has.
    void save();
    // The same stored scene as save(), in one transaction, writing only the
    // background, the count and the records that differ from what the store
    // holds as this process last wrote it (everything, when that is not known:
    // after loading, or after a write that failed; the whole scene while the
    // store is behind).
    void saveChangedRecords();
    // Appends a record bound to `sticker`, filled from it, and stores that
    // record and the count; the whole scene instead while the store is behind.
    // A count that is absent while records are present counts as unreadable too.
    void addStickerData(StickerBase* sticker);
    // True after a write of the scene failed: the store holds the scene of an
    // earlier step than memory, and the next write must be the whole scene (save()),
    // never one record, or the records in between would be lost at the next start.
    bool isStoreBehind() const { return storeBehind; }
    // Removes the first record bound to `sticker` and stores the whole scene;
    // nothing (logged) when no record is bound to it.
    void deleteStickerData(StickerBase* sticker);
    // Background 0, no records, stored.
    void allReset();
    // Replaces the scene in memory with `bg` and `records` (bound to the stickers they name) and writes
    // it whole, in one transaction: how a step of the canvas's history is shown again.
    void restoreScene(int bg, const std::vector<StickerSaveInfo>& records);
    // Called after every write of the scene (whole or one added record); none by default.
    void setSceneWrittenFunc(std::function<void()> callback) { sceneWrittenFunc = std::move(callback); }

    // The first record bound to `sticker`, or null.
    StickerSaveInfo* getStickerSaveInfo(const StickerBase* sticker);
    // Every record bound to `sticker` keeps its values and is bound to none (the sticker is going).
    void unbindSticker(const StickerBase* sticker);
    // Refreshes record i (1-based) from its sticker: type, item, position,
    // text, transform and, for a character, the body's record. Nothing for an index
    // outside the records or a record without a sticker.
    void renewStickerSaveInfo(int i);
    // Writes record i's keys; a record that is not a character drops its body info instead.
    void saveStickerData(int i, StickerSaveInfo* record);
    // Reads record i and appends it; false (logged, nothing appended) when it
    // names no sticker that exists.
    bool loadStickerData(int i);

    int getBgType() const { return bgType; }
    // The background node sets it, then stores the scene.
    void setBgType(int type) { bgType = type; }
    int getStickerCnt() const { return stickerCnt; }
    // The canvas reorders the records and binds them to the stickers it builds.
    std::vector<std::unique_ptr<StickerSaveInfo>>& getSaveInfoVec() { return saveInfoVec; }

private:
    friend class SingleTon<ViewDataManager>;
    ViewDataManager() = default;

    // The stored count; nothing when it cannot be a count (absent, negative, another type, out of range).
    std::optional<int32_t> readStoredCount() const;
    // The indices that have any key of a record, in order; up to the count when it is readable.
    std::vector<int> storedRecordIndices(std::optional<int32_t> storedCnt) const;
    // True when the records read are exactly 1 to their number.
    bool readWhole(const std::vector<int>& present) const;
    // Says what was wrong with the stored scene and writes the records read back in step.
    void rewriteAfterDamage(std::optional<int32_t> storedCnt, const std::vector<int>& present);
    // Ends a whole-scene or record write: remembers whether the store fell
    // behind memory, and tells the user once when it did.
    void noteSceneWrite(engine::SettingsStore::Transaction& transaction);
    // Ends a write as noteSceneWrite() does, then remembers what the store now holds when this
    // write's transaction committed (the background, the count, the records i listed), or forgets
    // it all when the write may not have reached the store.
    void noteWritten(engine::SettingsStore::Transaction& transaction, bool wroteBgType, bool wroteCount,
                     const std::vector<int>& records);
    std::string indexed(const std::string& prefix, int i) const { return prefix + std::to_string(i); }

    // Part of the stored data: the spellings must never change.
    const std::string bgTypeKey = "viewdata_bgtype";
    const std::string stickerCntKey = "viewdata_stickercnt";
    const std::string stickerTypeKey = "viewdata_sticker_type_";
    const std::string stickerNumKey = "viewdata_sticker_num_";
    const std::string stickerXposKey = "viewdata_sticker_xpos_";
    const std::string stickerYposKey = "viewdata_sticker_ypos_";
    const std::string stickerBodyInfoKey = "viewdata_sticker_bodyinfo_";
    const std::string stickerStrKey = "viewdata_sticker_str_";
    const std::string stickerScaleKey = "viewdata_sticker_scale_";
    const std::string stickerRotationKey = "viewdata_sticker_rotation_";
    const std::string stickerFlipKey = "viewdata_sticker_flip_";
    int32_t bgType = 0;
    int32_t stickerCnt = 0;
    std::vector<std::unique_ptr<StickerSaveInfo>> saveInfoVec;
    bool storeBehind = false;
    std::function<void()> sceneWrittenFunc;
    StoredSceneRecords stored;
};
