// The user's global settings and counters, mirrored key by key in the settings store.
#pragma once

#include "app/SingleTon.h"
#include "data/ItemNewCheckManager.h"

// Screens read the fields directly; whoever changes a stored field writes its
// key right after, in the same step (there is no later save). Before init()
// every field reads as zero / false, country 0.
class UserData : public SingleTon<UserData> {
public:
    static constexpr const char* kPlayCntKey = "playcnt";
    static constexpr const char* kCaptureCntKey = "capturecnt";
    static constexpr const char* kIsMuteBgmKey = "ismutebgm";
    static constexpr const char* kIsMuteSfxKey = "ismutesfx";
    static constexpr const char* kIsCheckRateUsKey = "ischeckrateus";

    // Launches that reached the splash.
    int playCnt = 0;
    // Scene captures made.
    int captureCnt = 0;
    // Country index (CountryStatics), decided at every launch, never stored.
    int country = 0;
    bool isMuteBgm = false;
    bool isMuteSfx = false;
    // The rate-us question was answered, either way.
    bool isCheckRateUs = false;
    // Which featured items still carry a new-item badge; loaded by init().
    ItemNewCheckManager itemNewCheckManager;

    // Loads every stored field (absent keys give 0 / false), then the
    // new-item flags, then decides the country. Returns true.
    bool init();
    // country = the index of the device's country code.
    void initCounty();
    // Adds 1 to playCnt, which stays at INT_MAX once there; with `save`, writes "playcnt" at once.
    void upPlayCnt(bool save);
};
