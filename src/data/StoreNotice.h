// Telling the user, once, that what they do is not being kept: a write of their data failed, or the store
// takes no writes at all this run.
#pragma once

class StoreNotice {
public:
    StoreNotice() = delete;

    // The outcome of writing one step of the user's data. The first failure
    // shows "changes are not being saved" on the game scene; further failures
    // show nothing until a write succeeds again. Nothing once showStoreState()
    // has said that this run keeps no changes.
    static void reportWrite(bool committed);

    // Shows, once per run, that changes will not be kept when the store cannot
    // keep them (opened read-only, or in memory). Call when the game scene is up.
    static void showStoreState();

    // Forgets what was shown (tests: a new run).
    static void reset();
};
