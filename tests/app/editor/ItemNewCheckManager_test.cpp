// The new-item flags of featured items: which pairs have one, storing a flag, and reading it back after a
// restart.
#include "data/ItemNewCheckManager.h"

#include <string>

#include "app/data/TempStore.h"
#include "data/UserData.h"
#include "engine/store/SettingsStore.h"
#include "gtest/gtest.h"

namespace {

using ItemNewCheckManagerTest = TempStoreTest;

TEST_F(ItemNewCheckManagerTest, EveryFeaturedItemHasOneEntryStartingUnseen) {
    ItemNewCheckManager manager;
    manager.init();
    // Featured edit items: hair 60 + 26, top 22, coat 81 + 28, bottom 48,
    // whole body 43 + 10, shoes 24, accessory 19, wing 35.
    EXPECT_EQ(manager.getEditItemList().size(), 396u);
    // Featured view items: backgrounds 16, objects 75, speech bubbles 18.
    EXPECT_EQ(manager.getViewItemList().size(), 109u);
    for (const auto& entry : manager.getEditItemList()) EXPECT_FALSE(entry.isNewCheck);
    EXPECT_EQ(engine::SettingsStore::shared().writeCount(), 0u) << "loading must not write";
}

TEST_F(ItemNewCheckManagerTest, AFlagIsStoredUnderItsKeyAndSurvivesARestart) {
    {
        ItemNewCheckManager manager;
        manager.init();
        manager.changeEditItemNewCheck(1, 67, true);
        manager.changeViewItemNewCheck(2, 77, true);
        EXPECT_TRUE(manager.getEditItemIsNewCheck(1, 67));
        EXPECT_TRUE(manager.getViewItemIsNewCheck(2, 77));
        EXPECT_FALSE(manager.getEditItemIsNewCheck(1, 68));
    }
    restartStore();
    EXPECT_TRUE(engine::SettingsStore::shared().getBool("premiumitem_1_67_newcheck"));
    EXPECT_TRUE(engine::SettingsStore::shared().getBool("premiumviewitem_2_77_newcheck"));
    ItemNewCheckManager reloaded;
    reloaded.init();
    EXPECT_TRUE(reloaded.getEditItemIsNewCheck(1, 67));
    EXPECT_TRUE(reloaded.getViewItemIsNewCheck(2, 77));
    EXPECT_FALSE(reloaded.getEditItemIsNewCheck(1, 68));
}

TEST_F(ItemNewCheckManagerTest, PairsThatAreNotFeaturedHaveNoFlagAndStoreNothing) {
    struct Case {
        bool view;
        int type;
        int num;
    };
    // Ordinary items, items past the count, a type without featured items, a
    // view item asked as an edit item, and numbers out of every range.
    const Case cases[] = {{false, 1, 0},  {false, 1, 66},  {false, 1, 182}, {false, 2, 100}, {false, 0, 5},
                          {false, -1, 0}, {false, 20, 70}, {true, 1, 15},   {true, 1, 32},   {true, 4, 10},
                          {true, 0, 0},   {true, 8, 20},   {false, 2, 77}};
    ItemNewCheckManager manager;
    manager.init();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view ? "view " : "edit ") + std::to_string(c.type) + " " +
                     std::to_string(c.num));
        if (c.view) {
            manager.changeViewItemNewCheck(c.type, c.num, true);
            EXPECT_FALSE(manager.getViewItemIsNewCheck(c.type, c.num));
        } else {
            manager.changeEditItemNewCheck(c.type, c.num, true);
            EXPECT_FALSE(manager.getEditItemIsNewCheck(c.type, c.num));
        }
    }
    EXPECT_EQ(engine::SettingsStore::shared().writeCount(), 0u);
}

TEST_F(ItemNewCheckManagerTest, UserDataLoadsTheFlagsAtStart) {
    engine::SettingsStore::shared().setBool("premiumitem_12_11_newcheck", true);
    restartStore();
    UserData data;
    data.init();
    EXPECT_TRUE(data.itemNewCheckManager.getEditItemIsNewCheck(12, 11));
    EXPECT_FALSE(data.itemNewCheckManager.getEditItemIsNewCheck(12, 12));
    data.itemNewCheckManager.changeEditItemNewCheck(12, 11, false);
    EXPECT_FALSE(engine::SettingsStore::shared().getBool("premiumitem_12_11_newcheck", true));
}

}  // namespace
