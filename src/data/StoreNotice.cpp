// The notices about the store, each shown once.
#include "data/StoreNotice.h"

#include <utility>

#include "engine/store/SettingsStore.h"

namespace {

struct State {
    std::function<void(NoticeTextId)> show;
    bool failureShown = false;     // since the last write that succeeded
    bool storeStateShown = false;  // this run
};

// Built on the first call, so it is ready however early a notice function runs.
State& state() {
    static State instance;
    return instance;
}

}  // namespace

void StoreNotice::setShow(std::function<void(NoticeTextId)> show) { state().show = std::move(show); }

void StoreNotice::reportWrite(bool committed) {
    State& now = state();
    if (committed) {
        // A success arms the notice again: fail, fail, success, fail shows it twice.
        now.failureShown = false;
        return;
    }
    // With no `show` set the flags stay false, so a later failure can still be shown.
    if (now.failureShown || now.storeStateShown || !now.show) return;
    // Set before the call, so a failure reported from within `show` adds no second notice.
    now.failureShown = true;
    now.show(NoticeTextId::kChangesNotSaved);
}

void StoreNotice::showStoreState() {
    State& now = state();
    if (now.storeStateShown || !now.show || engine::SettingsStore::shared().keepsChanges()) return;
    now.storeStateShown = true;
    now.show(NoticeTextId::kStoreReadOnly);
}

void StoreNotice::reset() { state() = {}; }
