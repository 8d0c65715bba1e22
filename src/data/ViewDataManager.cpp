// Loading, refreshing and writing the composed scene.
#include "data/ViewDataManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "character/CharacterBody.h"
#include "data/StickerText.h"
#include "data/StoreNotice.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/TextField.h"
#include "view/CharacterSticker.h"
#include "view/StickerBase.h"

namespace {

// Keeps the composed scene as records in memory and mirrors them in the settings store. Record i,
// counted from 1, is element i - 1 of saveInfoVec, and stickerCnt must match the vector's length.
// While a record is bound, the live sticker holds the current values, so they are copied into the
// record before it is written. An addition writes one record and the count, whereas a deletion or
// a repair writes the whole scene because record numbers shift.
constexpr const char* kTag = "VIEWDATA";

// Handles each coordinate alone: a stored (NaN, 40) reads as (0, 40).
float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

bool ViewDataManager::init() {
    bgType = 0;
    stickerCnt = 0;
    saveInfoVec.clear();
    load();
    return true;
}

void ViewDataManager::load() {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    // What was read may have been repaired on the way in; only what is written from here on is known.
    stored.forget();
    bgType = store.getInteger(bgTypeKey);
    saveInfoVec.clear();
    stickerCnt = 0;
    storeBehind = false;
    const std::optional<int32_t> storedCnt = readStoredCount();
    const std::vector<int> present = storedRecordIndices(storedCnt);
    for (int i : present) loadStickerData(i);
    stickerCnt = static_cast<int32_t>(saveInfoVec.size());
    // A fresh install has neither count nor records.
    const bool inStep = storedCnt ? *storedCnt == stickerCnt && readWhole(present)
                                  : present.empty() && !store.contains(stickerCntKey);
    if (!inStep) rewriteAfterDamage(storedCnt, present);
}

std::optional<int32_t> ViewDataManager::readStoredCount() const {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    // Absent, of another type or past any integer, it reads as the default given.
    const int32_t count = store.getInteger(stickerCntKey, -1);
    if (count < 0) return std::nullopt;
    return count;
}

std::vector<int> ViewDataManager::storedRecordIndices(std::optional<int32_t> storedCnt) const {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    std::vector<int> indices;
    for (const std::string* prefix :
         {&stickerTypeKey, &stickerNumKey, &stickerXposKey, &stickerYposKey, &stickerStrKey}) {
        for (const std::string& key : store.keysWithPrefix(*prefix)) {
            const std::string digits = key.substr(prefix->size());
            int i = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
            // Only the form the records are written in: decimal, no sign, no leading zero.
            if (error != std::errc() || end != digits.data() + digits.size() || i < 1 || digits[0] == '0')
                continue;
            // Keys past a readable count are left over from a larger scene, unread by design.
            if (storedCnt && i > *storedCnt) continue;
            indices.push_back(i);
        }
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

bool ViewDataManager::readWhole(const std::vector<int>& present) const {
    // Every index from 1 to the count was present and made a record.
    return static_cast<int>(present.size()) == stickerCnt &&
           (present.empty() || present.back() == static_cast<int>(present.size()));
}

void ViewDataManager::rewriteAfterDamage(std::optional<int32_t> storedCnt, const std::vector<int>& present) {
    if (!storedCnt) {
        engine::logf(engine::LogLevel::Warning, kTag,
                     "the stored sticker count is unreadable; keeping the %d records present", stickerCnt);
    } else if (stickerCnt != *storedCnt) {
        engine::logf(
            engine::LogLevel::Warning, kTag,
            "stored count %d but %zu records present (%d readable); keeping every readable one in order",
            *storedCnt, present.size(), stickerCnt);
    }
    // Later writes (an addition stores one record and the count) take record i
    // of memory for record i of the store, so the records read are written back
    // as 1 to n, in their order, with the count, in one transaction. Each keeps
    // its keys' spellings; keys past the new count stay unread, as after a deletion.
    save();
}

bool ViewDataManager::loadStickerData(int i) {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    auto record = std::make_unique<StickerSaveInfo>();
    record->type = store.getInteger(indexed(stickerTypeKey, i));
    record->num = store.getInteger(indexed(stickerNumKey, i));
    record->position = {finiteOrZero(store.getFloat(indexed(stickerXposKey, i))),
                        finiteOrZero(store.getFloat(indexed(stickerYposKey, i)))};
    record->str = store.getString(indexed(stickerStrKey, i));
    record->transform = StickerTransform{store.getFloat(indexed(stickerScaleKey, i), 1.0f),
                                         store.getFloat(indexed(stickerRotationKey, i), 0.0f),
                                         store.getBool(indexed(stickerFlipKey, i), false)}
                            .normalized();
    if (!StickerSaveInfo::isKnownSticker(record->type, record->num)) {
        engine::logf(engine::LogLevel::Warning, kTag,
                     "record %d names no sticker (type %d, item %d); dropped", i, record->type, record->num);
        return false;
    }
    if (!engine::TextField::isValidUtf8(record->str)) {
        engine::logf(engine::LogLevel::Warning, kTag, "record %d has a text that is not UTF-8; read as empty",
                     i);
        record->str.clear();
    }
    bool cut = false;
    const size_t storedBytes = record->str.size();
    record->str = StickerText::bounded(record->type, record->num, std::move(record->str), &cut);
    if (cut) {
        engine::logf(engine::LogLevel::Warning, kTag, "record %d has a text of %zu bytes; cut to %zu", i,
                     storedBytes, record->str.size());
    }
    if (record->type == 0) {
        record->bodyInfo.loadUserDefaultData(indexed(stickerBodyInfoKey, i));
    } else {
        record->bodyInfo.reset();
    }
    saveInfoVec.push_back(std::move(record));
    return true;
}

void ViewDataManager::save() {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    engine::SettingsStore::Transaction transaction(store);
    store.setInteger(bgTypeKey, bgType);
    store.setInteger(stickerCntKey, stickerCnt);
    std::vector<int> written;
    for (int i = 1; i <= stickerCnt; ++i) {
        renewStickerSaveInfo(i);
        if (i <= static_cast<int>(saveInfoVec.size())) {
            saveStickerData(i, saveInfoVec[static_cast<std::size_t>(i - 1)].get());
            written.push_back(i);
        }
    }
    noteWritten(transaction, true, true, written);
}

void ViewDataManager::saveChangedRecords() {
    if (storeBehind) {
        save();
        return;
    }
    engine::SettingsStore& store = engine::SettingsStore::shared();
    engine::SettingsStore::Transaction transaction(store);
    const bool bgAndCount = !stored.holdsBgType(bgType) || !stored.holdsCount(stickerCnt);
    if (bgAndCount) {
        store.setInteger(bgTypeKey, bgType);
        store.setInteger(stickerCntKey, stickerCnt);
    }
    std::vector<int> written;
    for (int i = 1; i <= stickerCnt && i <= static_cast<int>(saveInfoVec.size()); ++i) {
        renewStickerSaveInfo(i);
        StickerSaveInfo* record = saveInfoVec[static_cast<std::size_t>(i - 1)].get();
        if (record == nullptr || stored.holds(i, *record)) continue;
        saveStickerData(i, record);
        written.push_back(i);
    }
    noteWritten(transaction, bgAndCount, bgAndCount, written);
}

void ViewDataManager::restoreScene(int bg, const std::vector<StickerSaveInfo>& records) {
    bgType = bg;
    saveInfoVec.clear();
    saveInfoVec.reserve(records.size());
    for (const StickerSaveInfo& record : records)
        saveInfoVec.push_back(std::make_unique<StickerSaveInfo>(record));
    stickerCnt = static_cast<int32_t>(saveInfoVec.size());
    save();
}

void ViewDataManager::noteSceneWrite(engine::SettingsStore::Transaction& transaction) {
    // Inside a caller's transaction the outcome is the caller's to report.
    const bool committed = transaction.end();
    if (sceneWrittenFunc) sceneWrittenFunc();
    if (!transaction.isOutermost()) return;
    storeBehind = !committed;
    StoreNotice::reportWrite(committed);
}

void ViewDataManager::noteWritten(engine::SettingsStore::Transaction& transaction, bool wroteBgType,
                                  bool wroteCount, const std::vector<int>& records) {
    noteSceneWrite(transaction);
    // A second end() answers as the first. Inside a caller's transaction the commit is the caller's, and it
    // may still fail.
    if (!transaction.end() || !transaction.isOutermost()) {
        stored.forget();
        return;
    }
    if (wroteBgType) stored.noteBgType(bgType);
    if (wroteCount) stored.noteCount(stickerCnt);
    for (int i : records) stored.note(i, *saveInfoVec[static_cast<std::size_t>(i - 1)]);
}

void ViewDataManager::renewStickerSaveInfo(int i) {
    if (i < 1 || i > static_cast<int>(saveInfoVec.size())) return;
    StickerSaveInfo* record = saveInfoVec[static_cast<std::size_t>(i - 1)].get();
    if (record == nullptr || record->sticker == nullptr) return;
    StickerBase& sticker = *record->sticker;
    record->type = sticker.getStickerType();
    record->num = sticker.getNum();
    record->position = sticker.getPosition();
    record->str = sticker.getStr();
    record->transform = sticker.getTransform();
    if (record->type != 0) return;
    auto* character = dynamic_cast<CharacterSticker*>(&sticker);
    if (character != nullptr && character->getCharacterBody() != nullptr) {
        record->bodyInfo = character->getCharacterBody()->getBodyInfo();
    }
}

void ViewDataManager::saveStickerData(int i, StickerSaveInfo* record) {
    if (record == nullptr) return;
    stored.forgetRecord(i);
    engine::SettingsStore& store = engine::SettingsStore::shared();
    engine::SettingsStore::Transaction transaction(store);
    store.setInteger(indexed(stickerTypeKey, i), record->type);
    store.setInteger(indexed(stickerNumKey, i), record->num);
    store.setFloat(indexed(stickerXposKey, i), record->position.x);
    store.setFloat(indexed(stickerYposKey, i), record->position.y);
    store.setString(indexed(stickerStrKey, i), record->str);
    // Always written, so that keys left by a record once stored at this index never reach this one.
    store.setFloat(indexed(stickerScaleKey, i), record->transform.scale);
    store.setFloat(indexed(stickerRotationKey, i), record->transform.rotation);
    store.setBool(indexed(stickerFlipKey, i), record->transform.flip);
    if (record->type == 0) {
        record->bodyInfo.saveUserDefaultData(indexed(stickerBodyInfoKey, i));
    } else {
        record->bodyInfo.reset();
    }
}

void ViewDataManager::addStickerData(StickerBase* sticker) {
    if (sticker == nullptr) {
        engine::logMessage(engine::LogLevel::Warning, kTag, "no sticker to add a record for");
        return;
    }
    stickerCnt += 1;
    auto record = std::make_unique<StickerSaveInfo>();
    record->sticker = sticker;
    saveInfoVec.push_back(std::move(record));
    renewStickerSaveInfo(stickerCnt);
    // After a write that failed the store holds an older scene than memory:
    // only the whole scene brings it level again.
    if (storeBehind) {
        save();
        return;
    }
    engine::SettingsStore& store = engine::SettingsStore::shared();
    engine::SettingsStore::Transaction transaction(store);
    saveStickerData(stickerCnt, saveInfoVec.back().get());
    store.setInteger(stickerCntKey, stickerCnt);
    noteWritten(transaction, false, true, {stickerCnt});
}

void ViewDataManager::deleteStickerData(StickerBase* sticker) {
    const auto found = std::find_if(saveInfoVec.begin(), saveInfoVec.end(),
                                    [sticker](const auto& record) { return record->sticker == sticker; });
    // Without its record, taking one off the count would leave a record unstored.
    if (sticker == nullptr || found == saveInfoVec.end()) {
        engine::logMessage(engine::LogLevel::Warning, kTag, "no record is bound to the sticker to delete");
        return;
    }
    // Closes the gap: erasing record 2 of 4 turns records 3 and 4 into 2 and 3, so save() has to
    // rewrite them under their new numbers. The sticker itself is not touched.
    saveInfoVec.erase(found);
    stickerCnt -= 1;
    save();
}

void ViewDataManager::allReset() {
    bgType = 0;
    stickerCnt = 0;
    saveInfoVec.clear();
    save();
}

StickerSaveInfo* ViewDataManager::getStickerSaveInfo(const StickerBase* sticker) {
    // Unbound records hold a null sticker, so a null argument would otherwise match the first of
    // them.
    if (sticker == nullptr) return nullptr;
    for (const auto& record : saveInfoVec) {
        // The record is held by its own pointer, so this address survives growth of the vector and
        // ends when the record is erased or the list cleared.
        if (record->sticker == sticker) return record.get();
    }
    return nullptr;
}

// Needed before a sticker is destroyed while its record stays, since a later save() would read
// through the pointer. The values are not refreshed here; the record keeps those last copied.
void ViewDataManager::unbindSticker(const StickerBase* sticker) {
    for (const auto& record : saveInfoVec) {
        if (record->sticker == sticker) record->sticker = nullptr;
    }
}
