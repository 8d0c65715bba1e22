// Loading of the user's settings and counters, and the launch counter.
#include "data/UserData.h"

#include <limits>

#include "bridge/DeviceCommunicator.h"
#include "engine/store/SettingsStore.h"
#include "locale/CountryStatics.h"

bool UserData::init() {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    playCnt = store.getInteger(kPlayCntKey, 0);
    captureCnt = store.getInteger(kCaptureCntKey, 0);
    isMuteBgm = store.getBool(kIsMuteBgmKey, false);
    isMuteSfx = store.getBool(kIsMuteSfxKey, false);
    isCheckRateUs = store.getBool(kIsCheckRateUsKey, false);
    itemNewCheckManager.init();
    initCounty();
    return true;
}

void UserData::initCounty() {
    country = CountryStatics::getIndexByString(DeviceCommunicator::getCountryCode());
}

void UserData::upPlayCnt(bool save) {
    // The count stops at the largest value rather than wrapping to a negative one.
    if (playCnt < std::numeric_limits<int>::max()) ++playCnt;
    if (save) engine::SettingsStore::shared().setInteger(kPlayCntKey, playCnt);
}
