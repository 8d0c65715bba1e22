// Loading, refreshing and writing the composed scene.
#include "data/ViewDataManager.h"

#include <algorithm>
#include <cmath>

#include "character/CharacterBody.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/TextField.h"
#include "view/CharacterSticker.h"
#include "view/StickerBase.h"

namespace {

constexpr const char* kTag = "VIEWDATA";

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
    bgType = store.getInteger(bgTypeKey);
    const int32_t storedCnt = store.getInteger(stickerCntKey);
    saveInfoVec.clear();
    stickerCnt = 0;
    bool inStep = true;
    // The count is not trusted: records end where the store has none, so a
    // damaged count neither crashes nor reads (or reserves) without bound.
    for (int32_t i = 1; i <= storedCnt; ++i) {
        if (!hasRecordKeys(i)) {
            engine::logf(engine::LogLevel::Warning, kTag,
                         "stored count %d but no record %d; reading %d records", storedCnt, i, i - 1);
            inStep = false;
            break;
        }
        if (!loadStickerData(i)) inStep = false;
    }
    stickerCnt = static_cast<int32_t>(saveInfoVec.size());
    if (storedCnt < 0) inStep = false;
    // Later writes (an addition stores one record and the count) assume that
    // record i of memory is record i of the store: repair the store now.
    if (!inStep) save();
}

bool ViewDataManager::hasRecordKeys(int i) const {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    for (const std::string* prefix :
         {&stickerTypeKey, &stickerNumKey, &stickerXposKey, &stickerYposKey, &stickerStrKey}) {
        if (store.contains(indexed(*prefix, i))) return true;
    }
    return false;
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
    for (int i = 1; i <= stickerCnt; ++i) {
        renewStickerSaveInfo(i);
        if (i <= static_cast<int>(saveInfoVec.size())) {
            saveStickerData(i, saveInfoVec[static_cast<std::size_t>(i - 1)].get());
        }
    }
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
    engine::SettingsStore& store = engine::SettingsStore::shared();
    engine::SettingsStore::Transaction transaction(store);
    stickerCnt += 1;
    auto record = std::make_unique<StickerSaveInfo>();
    record->sticker = sticker;
    saveInfoVec.push_back(std::move(record));
    renewStickerSaveInfo(stickerCnt);
    saveStickerData(stickerCnt, saveInfoVec.back().get());
    store.setInteger(stickerCntKey, stickerCnt);
}

void ViewDataManager::deleteStickerData(StickerBase* sticker) {
    const auto found = std::find_if(saveInfoVec.begin(), saveInfoVec.end(),
                                    [sticker](const auto& record) { return record->sticker == sticker; });
    // Without its record, taking one off the count would leave a record unstored.
    if (sticker == nullptr || found == saveInfoVec.end()) {
        engine::logMessage(engine::LogLevel::Warning, kTag, "no record is bound to the sticker to delete");
        return;
    }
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
    if (sticker == nullptr) return nullptr;
    for (const auto& record : saveInfoVec) {
        if (record->sticker == sticker) return record.get();
    }
    return nullptr;
}

void ViewDataManager::unbindSticker(const StickerBase* sticker) {
    for (const auto& record : saveInfoVec) {
        if (record->sticker == sticker) record->sticker = nullptr;
    }
}
