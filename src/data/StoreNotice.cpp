// The notices about the store, each shown once.
#include "data/StoreNotice.h"

#include "engine/store/SettingsStore.h"
#include "locale/NoticeText.h"
#include "ui/NoticeLabel.h"

namespace {

struct Shown {
    bool failure = false;     // since the last write that succeeded
    bool storeState = false;  // this run
};

Shown& shown() {
    static Shown instance;
    return instance;
}

}  // namespace

void StoreNotice::reportWrite(bool committed) {
    Shown& state = shown();
    if (committed) {
        state.failure = false;
        return;
    }
    if (state.failure || state.storeState) return;
    state.failure = true;
    NoticeLabel::show(NoticeText::get(NoticeTextId::kChangesNotSaved));
}

void StoreNotice::showStoreState() {
    Shown& state = shown();
    if (state.storeState || engine::SettingsStore::shared().keepsChanges()) return;
    state.storeState = true;
    NoticeLabel::show(NoticeText::get(NoticeTextId::kStoreReadOnly));
}

void StoreNotice::reset() { shown() = {}; }
