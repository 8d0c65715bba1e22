// Character records read from a damaged store: the readers stay bounded whatever the stored counts say.
#include <gtest/gtest.h>

#include <climits>

#include "app/data/TempStore.h"
#include "catalogue/ItemStatics.h"
#include "character/CharacterBodyInfo.h"
#include "engine/store/SettingsStore.h"

namespace {

class DamagedRecord : public TempStoreTest {};

// A count of INT_MAX used to read two billion keys (about 8 GB and an hour) before the app could start.
TEST_F(DamagedRecord, aHugeStoredListCountReadsAtMostOneEntryPerItemOfTheType) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.setInteger("P_additionalaccessorycnt", INT_MAX);
    store.setInteger("P_additionalCORSALYaccessorycnt", 1 << 20);
    store.setInteger("P_additionalAccesrroy_0", 12);
    CharacterBodyInfo loaded;
    loaded.loadUserDefaultData("P");
    ASSERT_EQ(loaded.additionalAccessoryVec.size(), static_cast<size_t>(ItemStatics::getItemMaxCnt(11)));
    EXPECT_EQ(loaded.additionalAccessoryVec[0], 12);
    EXPECT_EQ(loaded.additionalAccessoryCnt, ItemStatics::getItemMaxCnt(11));
    EXPECT_EQ(loaded.additionalCorsalyAccessoryVec.size(),
              static_cast<size_t>(ItemStatics::getItemMaxCnt(17)));
    EXPECT_EQ(loaded.additionalCorsalyAccessoryCnt, ItemStatics::getItemMaxCnt(17));
}

TEST_F(DamagedRecord, aListAsLongAsTheTypeHasItemsStillReadsWhole) {
    CharacterBodyInfo full;
    for (int item = 0; item < ItemStatics::getItemMaxCnt(11); ++item) full.addAccessory(11, item);
    full.saveUserDefaultData("P");
    restartStore();
    CharacterBodyInfo loaded;
    loaded.loadUserDefaultData("P");
    EXPECT_EQ(loaded, full);
}

}  // namespace
