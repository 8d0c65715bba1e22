// Telling the user, once, that what they do is not being kept: a write of their data failed, or the store
// takes no writes at all this run.
#pragma once

#include <functional>

#include "locale/NoticeText.h"

class StoreNotice {
public:
    StoreNotice() = delete;

    // How a notice reaches the screen; the game scene sets it (a fading label)
    // when it is built. Without it notices are not shown.
    static void setShow(std::function<void(NoticeTextId)> show);

    // The outcome of writing one step of the user's data. The first failure
    // shows "changes are not being saved"; further failures show nothing until
    // a write succeeds again. Nothing once showStoreState() has said that this
    // run keeps no changes.
    static void reportWrite(bool committed);

    // Shows, once per run, that changes will not be kept when the store cannot
    // keep them (opened read-only, or in memory). Call when the game scene is up.
    static void showStoreState();

    // Forgets what was shown and how to show it (tests: a new run).
    static void reset();
};
