// The host's ads setting in its own settings store.
#include "desktop/AdsSetting.h"

#include <utility>

#include "engine/store/SettingsStore.h"

namespace host {
namespace {

// Keeps one boolean in a settings store and caches it in memory. Reading, reloading and setting
// all go through one accessor, whose first call opens the store and applies the initial value.
constexpr const char* kKey = "interest_based_ads_allowed";

}  // namespace

AdsSetting::AdsSetting(std::string storePath, std::optional<bool> initial)
    : storePath_(std::move(storePath)), initial_(initial) {}

AdsSetting::~AdsSetting() = default;

bool AdsSetting::allowed() {
    // Called for its effect: the first use loads allowed_, which is false until then.
    store();
    return allowed_;
}

void AdsSetting::reload() { allowed_ = store().getBool(kKey, false); }

void AdsSetting::set(bool allowed) {
    store().setBool(kKey, allowed);
    allowed_ = allowed;
}

engine::SettingsStore& AdsSetting::store() {
    if (!store_) {
        store_ = engine::SettingsStore::open(storePath_);
        if (initial_) store_->setBool(kKey, *initial_);
        allowed_ = store_->getBool(kKey, false);
    }
    return *store_;
}

}  // namespace host
