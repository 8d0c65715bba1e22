// The scene store on its own: what a stored scene reads back as, damaged stores, and writes of unbound
// records.
#include "data/ViewDataManager.h"

#include <gtest/gtest.h>

#include <string>

#include "app/data/TempStore.h"
#include "engine/store/SettingsStore.h"
#include "support/LogCapture.h"

namespace {

using engine::SettingsStore;

// Tests write the keys of a scene as an earlier run would have left them, call restartStore(),
// load with init() and compare the records in memory. Those about saving then write, restart the
// store and load or read it again, so that what they see comes from the store and not from memory.
// Keys number records from 1, while record() counts from 0: storeRecord(1, ...) comes back as
// record(0).
class ViewDataManagerTest : public TempStoreTest {
protected:
    static SettingsStore& store() { return SettingsStore::shared(); }
    // Asked for anew at each use, as is store(), so that no reference is kept across
    // restartStore().
    static ViewDataManager& data() { return *ViewDataManager::getInstance(); }

    // Record i as an earlier run would have stored it.
    static void storeRecord(int i, int type, int num, float x, float y, const std::string& str) {
        const std::string n = std::to_string(i);
        store().setInteger("viewdata_sticker_type_" + n, type);
        store().setInteger("viewdata_sticker_num_" + n, num);
        store().setFloat("viewdata_sticker_xpos_" + n, x);
        store().setFloat("viewdata_sticker_ypos_" + n, y);
        store().setString("viewdata_sticker_str_" + n, str);
    }
    // at() throws on an index past the end, so a record that did not load fails the test instead
    // of reading stray memory.
    static const StickerSaveInfo& record(std::size_t i) { return *data().getSaveInfoVec().at(i); }
};

TEST_F(ViewDataManagerTest, aFreshInstallationHasBackgroundZeroAndNoStickersAndWritesNothing) {
    // Loading an empty store must not write defaults into it, which the unchanged count shows at
    // the end.
    const uint64_t writes = store().writeCount();
    ASSERT_TRUE(data().init());
    EXPECT_EQ(data().getBgType(), 0);
    EXPECT_EQ(data().getStickerCnt(), 0);
    EXPECT_TRUE(data().getSaveInfoVec().empty());
    EXPECT_EQ(store().writeCount(), writes);
}

TEST_F(ViewDataManagerTest, aStoredSceneLoadsInOrderWithItsCharacterRecords) {
    CharacterBodyInfo look;
    look.changeCateType(1, 12);
    look.addAccessory(11, 4);
    store().setInteger("viewdata_bgtype", 7);
    store().setInteger("viewdata_stickercnt", 3);
    // 100.5 and 200.25 have exact binary forms, so the positions can be compared for equality
    // after the trip through the store.
    storeRecord(1, 2, 5, 100.5f, 200.25f, "");
    storeRecord(2, 0, 3, 300, 400, "");
    // The body has a key prefix of its own and goes with record 2, which is the character of this
    // scene, type 0.
    look.saveUserDefaultData("viewdata_sticker_bodyinfo_2");
    storeRecord(3, 3, 1, -50, 2500, "안녕");
    restartStore();

    data().init();
    EXPECT_EQ(data().getBgType(), 7);
    ASSERT_EQ(data().getStickerCnt(), 3);
    EXPECT_EQ(record(0).type, 2);
    EXPECT_EQ(record(0).num, 5);
    EXPECT_EQ(record(0).position, engine::Vec2(100.5f, 200.25f));
    EXPECT_EQ(record(1).type, 0);
    EXPECT_EQ(record(1).bodyInfo, look);
    EXPECT_EQ(record(2).str, "안녕");
    EXPECT_EQ(record(2).position, engine::Vec2(-50, 2500));
    // Loading fills in values only; no record is tied to a sticker on screen yet.
    for (const auto& each : data().getSaveInfoVec()) EXPECT_EQ(each->sticker, nullptr);
}

// A count smaller than the records present is taken at its word. save() writes the one loaded
// record and leaves the keys of record 2 alone.
TEST_F(ViewDataManagerTest, keysPastTheCountAreNeitherReadNorRemoved) {
    store().setInteger("viewdata_stickercnt", 1);
    storeRecord(1, 2, 1, 1, 1, "");
    storeRecord(2, 2, 2, 2, 2, "");
    restartStore();
    data().init();
    EXPECT_EQ(data().getStickerCnt(), 1);
    data().save();
    EXPECT_TRUE(store().contains("viewdata_sticker_type_2"));
}

// Damaged stores: each reads as the records that exist, never crashes and says what it dropped.
struct DamagedScene {
    const char* name;
    // Written as it stands, even when negative or larger than the records that follow.
    int storedCnt;
    // Records 1 to this number are written whole, all of type 2 and with their own number as the
    // item.
    int writtenRecords;
    int badType;  // a record 2 of this type (item 0) when not -1
    int expectedCnt;
    const char* logged;  // a line that must appear, or "" for none
};

class DamagedSceneTest : public ViewDataManagerTest, public ::testing::WithParamInterface<DamagedScene> {};

TEST_P(DamagedSceneTest, loadsOnlyWholeKnownRecordsAndPutsTheStoreBackInStep) {
    const DamagedScene& c = GetParam();
    store().setInteger("viewdata_stickercnt", c.storedCnt);
    for (int i = 1; i <= c.writtenRecords; ++i) storeRecord(i, 2, i, static_cast<float>(i), 0, "");
    // Overwrites record 2 after the loop. Type 2 is a known type, so there the item is made the
    // bad part, 100000; for the other types item 0 is used and the type itself is wrong. With
    // three records written, dropping this one leaves two.
    if (c.badType != -1) storeRecord(2, c.badType, c.badType == 2 ? 100000 : 0, 2, 0, "");
    restartStore();

    // Started after the store is reopened, so that only lines logged while loading are counted.
    testing_support::LogCapture log;
    data().init();
    EXPECT_EQ(data().getStickerCnt(), c.expectedCnt);
    EXPECT_EQ(static_cast<int>(data().getSaveInfoVec().size()), c.expectedCnt);
    if (*c.logged != '\0') {
        EXPECT_EQ(log.count(c.logged), 1u) << c.name;
    }
    // The store now says what memory holds, so a later single-record write cannot mix the two.
    restartStore();
    // init() itself must have corrected the stored count, since nothing else wrote it. The second
    // load then finds a store that already agrees.
    EXPECT_EQ(store().getInteger("viewdata_stickercnt"), c.expectedCnt);
    data().init();
    EXPECT_EQ(data().getStickerCnt(), c.expectedCnt);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, DamagedSceneTest,
    ::testing::Values(
        DamagedScene{"negativeCount", -3, 2, -1, 2, "count is unreadable; keeping the 2 records present"},
        DamagedScene{"hugeCount", 2000000000, 2, -1, 2, "stored count 2000000000 but 2 records present"},
        DamagedScene{"countPastRecords", 5, 3, -1, 3, "stored count 5 but 3 records present"},
        DamagedScene{"unknownType", 3, 3, 42, 2, "type 42, item 0"},
        DamagedScene{"backgroundAsSticker", 3, 3, 1, 2, "type 1, item 0"},
        DamagedScene{"itemPastTheList", 3, 3, 2, 2, "type 2, item 100000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewDataManagerTest, aStoredTextThatIsNotUtf8ReadsAsEmpty) {
    store().setInteger("viewdata_stickercnt", 1);
    // 0xC3 opens a two-byte UTF-8 sequence whose second byte is missing. The whole text is
    // dropped, not just its end, yet the record stays.
    storeRecord(1, 3, 0, 0, 0, std::string("ab\xC3", 3));
    restartStore();
    testing_support::LogCapture log;
    data().init();
    ASSERT_EQ(data().getStickerCnt(), 1);
    EXPECT_EQ(record(0).str, "");
    EXPECT_EQ(log.count("not UTF-8"), 1u);
}

TEST_F(ViewDataManagerTest, aRecordWithSomeKeysMissingReadsTheRestAsDefaults) {
    store().setInteger("viewdata_stickercnt", 1);
    // This one key is enough for record 1 to count as present. Without any key it would be
    // dropped, as are the records a too large count promises.
    store().setFloat("viewdata_sticker_xpos_1", 33);
    restartStore();
    data().init();
    ASSERT_EQ(data().getStickerCnt(), 1);
    EXPECT_EQ(record(0).type, 0);
    EXPECT_EQ(record(0).num, 0);
    EXPECT_EQ(record(0).position, engine::Vec2(33, 0));
    EXPECT_EQ(record(0).bodyInfo, CharacterBodyInfo());
}

TEST_F(ViewDataManagerTest, savingRecordsThatNoStickerHoldsKeepsTheirValues) {
    store().setInteger("viewdata_bgtype", 4);
    store().setInteger("viewdata_stickercnt", 2);
    storeRecord(1, 6, 2, 10, 20, "plate");
    storeRecord(2, 0, 1, 30, 40, "");
    CharacterBodyInfo look;
    look.changeCateType(2, 9);
    look.saveUserDefaultData("viewdata_sticker_bodyinfo_2");
    restartStore();
    data().init();

    // With no sticker bound there is nothing to copy from, so saving must keep the loaded values
    // and not replace them with defaults.
    data().save();
    data().renewStickerSaveInfo(1);
    data().renewStickerSaveInfo(0);
    // With two records, 3 is past the end however they are counted, and the call must leave the
    // scene as it is.
    data().renewStickerSaveInfo(3);
    restartStore();
    data().init();
    ASSERT_EQ(data().getStickerCnt(), 2);
    EXPECT_EQ(data().getBgType(), 4);
    EXPECT_EQ(record(0).str, "plate");
    EXPECT_EQ(record(0).position, engine::Vec2(10, 20));
    EXPECT_EQ(record(1).bodyInfo, look);
}

TEST_F(ViewDataManagerTest, resetStoresBackgroundZeroAndCountZero) {
    store().setInteger("viewdata_bgtype", 4);
    store().setInteger("viewdata_stickercnt", 1);
    storeRecord(1, 2, 1, 1, 1, "");
    restartStore();
    data().init();
    data().allReset();
    restartStore();
    // The default of -1 tells a stored zero from a missing key, which would otherwise read the
    // same.
    EXPECT_EQ(store().getInteger("viewdata_bgtype", -1), 0);
    EXPECT_EQ(store().getInteger("viewdata_stickercnt", -1), 0);
    data().init();
    EXPECT_EQ(data().getStickerCnt(), 0);
}

TEST_F(ViewDataManagerTest, deletingAStickerWithoutARecordChangesNothing) {
    store().setInteger("viewdata_stickercnt", 1);
    storeRecord(1, 2, 1, 1, 1, "");
    restartStore();
    data().init();
    const uint64_t writes = store().writeCount();
    testing_support::LogCapture log;
    // The loaded record has a null sticker too, so a plain comparison of pointers would match it
    // and delete it. Null must count as no sticker at all.
    data().deleteStickerData(nullptr);
    EXPECT_EQ(data().getStickerCnt(), 1);
    EXPECT_EQ(store().writeCount(), writes);
    EXPECT_EQ(log.count("no record is bound"), 1u);
}

// A stored scene of three records, the second a character, loaded and written whole once.
class ChangedRecordsTest : public ViewDataManagerTest {
protected:
    // The base class sets up the store first. The scene is then only loaded, so the first write is
    // left to the test.
    void SetUp() override {
        ViewDataManagerTest::SetUp();
        CharacterBodyInfo look;
        look.changeCateType(1, 12);
        store().setInteger("viewdata_bgtype", 2);
        store().setInteger("viewdata_stickercnt", 3);
        storeRecord(1, 2, 5, 0, 200, "");
        storeRecord(2, 0, 3, 300, 400, "");
        look.saveUserDefaultData("viewdata_sticker_bodyinfo_2");
        storeRecord(3, 3, 1, -50, 2500, "hi");
        restartStore();
        data().init();
    }
    // Changes the record in memory only; the store learns of it at the next save.
    static StickerSaveInfo& edit(std::size_t i) { return *data().getSaveInfoVec().at(i); }
};

// If the whole write takes n keys, the counter goes from before to before + n, then to before +
// 2n, and stays there. The second half of the comparison is what save() wrote.
TEST_F(ChangedRecordsTest, afterLoadingTheFirstWriteIsWholeAndAWriteWithNothingChangedWritesNothing) {
    const uint64_t before = store().writeCount();
    data().saveChangedRecords();
    const uint64_t first = store().writeCount() - before;
    data().save();
    EXPECT_EQ(first, store().writeCount() - before - first) << "as many keys as the whole write";
    const uint64_t known = store().writeCount();
    data().saveChangedRecords();
    EXPECT_EQ(store().writeCount(), known);
}

TEST_F(ChangedRecordsTest, eachChangeWritesItsRecordAndLeavesTheStoreAsTheWholeWrite) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture and reach the scene
        // through the static edit() and data().
        void (*apply)();
    };
    const Case cases[] = {
        {"a type", [] { edit(0).type = 4; }},
        {"an item", [] { edit(0).num = 6; }},
        {"an x", [] { edit(2).position.x = -49.5f; }},
        {"a y", [] { edit(2).position.y = 2499; }},
        {"zero becomes minus zero", [] { edit(0).position.x = -0.0f; }},
        {"a text", [] { edit(2).str = "hé"; }},
        {"a scale", [] { edit(2).transform.scale = 1.5f; }},
        {"an angle", [] { edit(0).transform.rotation = 90; }},
        {"a mirror", [] { edit(1).transform.flip = true; }},
        {"a character's body", [] { edit(1).bodyInfo.changeCateType(1, 13); }},
        {"a character becomes an object", [] { edit(1).type = 2; }},
        {"the background", [] { data().setBgType(5); }},
        {"two records swap", [] { std::swap(data().getSaveInfoVec().at(0), data().getSaveInfoVec().at(2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().init();
        // Makes store and memory agree, so that the next saveChangedRecords() has only the change
        // to write.
        data().save();
        const std::vector<SettingsStore::Entry> unchanged = store().entries();
        const uint64_t before = store().writeCount();
        c.apply();
        data().saveChangedRecords();
        EXPECT_GT(store().writeCount(), before);
        // Taken before save() writes everything over it. A key the smaller write missed or got
        // wrong shows up as a difference between the two lists.
        const std::vector<SettingsStore::Entry> changedOnly = store().entries();
        data().save();
        const std::vector<SettingsStore::Entry> whole = store().entries();
        ASSERT_EQ(changedOnly.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(changedOnly[i].key, whole[i].key);
            EXPECT_EQ(changedOnly[i].value, whole[i].value) << whole[i].key;
        }
        // Back as it was for the next case.
        for (const SettingsStore::Entry& entry : unchanged) {
            if (entry.type == SettingsStore::ValueType::Integer)
                store().setInteger(entry.key, std::stoi(entry.value));
            if (entry.type == SettingsStore::ValueType::Float)
                store().setFloat(entry.key, std::stof(entry.value));
            if (entry.type == SettingsStore::ValueType::String) store().setString(entry.key, entry.value);
            if (entry.type == SettingsStore::ValueType::Bool)
                store().setBool(entry.key, entry.value == "true");
        }
    }
}

}  // namespace
