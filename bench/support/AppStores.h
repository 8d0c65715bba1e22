// The start of an application benchmark: a fresh settings store, the slot and scene managers read from it,
// and every item sheet loaded, as the application has them when the game scene opens.
#pragma once

#include "catalogue/LoadImage.h"
#include "data/CharacterSaveDataManager.h"
#include "data/ViewDataManager.h"
#include "engine/store/SettingsStore.h"

namespace bench_support {

// Call inside a running harness, before registering benchmarks that touch slots, the scene or sheets.
inline void openAppStores() {
    engine::SettingsStore::closeShared();
    CharacterSaveDataManager::getInstance()->init();
    ViewDataManager::getInstance()->init();
    LoadImage::loadImages();
}

}  // namespace bench_support
