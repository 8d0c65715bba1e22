// Loading and storing the new-item flags of the featured items.
#include "data/ItemNewCheckManager.h"

#include <algorithm>
#include <string>

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "engine/store/SettingsStore.h"

namespace {

// The entry of the pair in `list`, or null; List is const or not.
template <typename List>
auto find(List& list, int type, int num) -> decltype(&list.front()) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [type, num](const auto& e) { return e.type == type && e.num == num; });
    // Points into the vector itself, so it holds only until the list next grows or is cleared.
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

// Clearing first lets a second call rebuild the lists without duplicate entries. Only featured
// pairs get an entry, and the other methods use that membership as their test.
void ItemNewCheckManager::init() {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    editItemList.clear();
    viewItemList.clear();
    for (int type = 0; type < PART_TYPE_CNT; ++type) {
        if (!ItemStatics::isCanChange(type)) continue;
        for (int num = 0; num < ItemStatics::getItemMaxCnt(type); ++num) {
            if (!ItemStatics::isFeaturedEditItem(type, num)) continue;
            editItemList.push_back({type, num, store.getBool(editItemKey(type, num), false)});
        }
    }
    // The character view type, 0, is left out and so has no flags.
    for (int type = VIEW_BG; type < VIEW_TYPE_CNT; ++type) {
        for (int num = 0; num < ItemStatics::getViewItemMaxCnt(type); ++num) {
            if (!ItemStatics::isFeaturedViewItem(type, num)) continue;
            viewItemList.push_back({type, num, store.getBool(viewItemKey(type, num), false)});
        }
    }
}

// False means either "not seen yet" or "not featured"; a caller cannot tell the two apart.
bool ItemNewCheckManager::getEditItemIsNewCheck(int type, int num) const {
    const NewCheckInfo* entry = find(editItemList, type, num);
    return entry != nullptr && entry->isNewCheck;
}

bool ItemNewCheckManager::getViewItemIsNewCheck(int type, int num) const {
    const NewCheckInfo* entry = find(viewItemList, type, num);
    return entry != nullptr && entry->isNewCheck;
}

void ItemNewCheckManager::changeEditItemNewCheck(int type, int num, bool flag) {
    NewCheckInfo* entry = find(editItemList, type, num);
    // Returning before the write keeps keys of pairs outside the list out of the store.
    if (entry == nullptr) return;
    engine::SettingsStore::shared().setBool(editItemKey(type, num), flag);
    entry->isNewCheck = flag;
}

void ItemNewCheckManager::changeViewItemNewCheck(int type, int num, bool flag) {
    NewCheckInfo* entry = find(viewItemList, type, num);
    if (entry == nullptr) return;
    engine::SettingsStore::shared().setBool(viewItemKey(type, num), flag);
    entry->isNewCheck = flag;
}

// Type 3, item 12 gives "premiumitem_3_12_newcheck". The underscore between the numbers keeps
// pairs such as (1, 12) and (11, 2) from sharing a key.
std::string ItemNewCheckManager::editItemKey(int type, int num) {
    return "premiumitem_" + std::to_string(type) + "_" + std::to_string(num) + "_newcheck";
}

// The different prefix separates view types from edit types, whose numbers overlap.
std::string ItemNewCheckManager::viewItemKey(int type, int num) {
    return "premiumviewitem_" + std::to_string(type) + "_" + std::to_string(num) + "_newcheck";
}
