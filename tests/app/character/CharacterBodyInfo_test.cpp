// A character record: its operations and its stored form in a real settings store.
#include "character/CharacterBodyInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PartKeywords.h"
#include "app/data/TempStore.h"
#include "catalogue/ItemStatics.h"
#include "engine/store/SettingsStore.h"
#include "support/LogCapture.h"

namespace {

using Items = std::vector<int32_t>;

// Exercises a character record first in memory and then through a real settings store.
// withAccessories builds records whose extras sit in two lists, one for type 11 and one for type
// 17, each with its own stored count. The store tests save under a key prefix, reopen the store
// where a restart matters, and load into another record to compare. Others write single keys by
// hand to see how a load treats missing, negative or oversized values.
CharacterBodyInfo withAccessories(const Items& accessories, const Items& corsaly) {
    CharacterBodyInfo info;
    for (int item : accessories) info.addAccessory(11, item);
    for (int item : corsaly) info.addAccessory(17, item);
    return info;
}

TEST(CharacterBodyInfo, aNewRecordWearsNothingWithDarkGreyHairAndBlackCustomColour) {
    const CharacterBodyInfo info;
    // The parentheses matter: they build twenty zeros, while braces would give the two values 20
    // and 0.
    EXPECT_EQ(info.itemNumVec, Items(20, 0));
    EXPECT_EQ(info.hairColor, 0);
    EXPECT_EQ(info.customColor, engine::Color3B(0, 0, 0));
    EXPECT_TRUE(info.additionalAccessoryVec.empty());
    EXPECT_EQ(info.additionalAccessoryCnt, 0);
}

TEST(CharacterBodyInfo, extraAccessoriesKeepTheirCountsForBothMultiChoiceTypes) {
    // Each case starts with the given type 11 list and an empty type 17 list, makes one call, and
    // states what both lists must hold afterwards.
    struct Case {
        const char* what;
        Items start;
        int type;
        int item;
        bool add;  // else delete
        Items accessories;
        Items corsaly;
    };
    const Case cases[] = {
        {"delete removes every equal entry", {5, 7, 5}, 11, 5, false, {7}, {}},
        {"delete keeps the order of the rest", {1, 2, 3, 2}, 11, 2, false, {1, 3}, {}},
        {"delete of a missing item changes nothing", {5, 7}, 11, 9, false, {5, 7}, {}},
        {"add appends, duplicates allowed", {5}, 11, 5, true, {5, 5}, {}},
        {"type 17 uses the second list", {5}, 17, 4, true, {5}, {4}},
        {"other types are ignored on add", {5}, 3, 9, true, {5}, {}},
        {"other types are ignored on delete", {5}, 10, 5, false, {5}, {}},
    };
    for (const Case& c : cases) {
        CharacterBodyInfo info = withAccessories(c.start, {});
        if (c.add) {
            info.addAccessory(c.type, c.item);
        } else {
            info.deleteAccessry(c.type, c.item);
        }
        EXPECT_EQ(info.additionalAccessoryVec, c.accessories) << c.what;
        // The count is a field of its own and not derived from the vector, so each change has to
        // keep the two equal.
        EXPECT_EQ(info.additionalAccessoryCnt, static_cast<int32_t>(c.accessories.size())) << c.what;
        EXPECT_EQ(info.additionalCorsalyAccessoryVec, c.corsaly) << c.what;
        EXPECT_EQ(info.additionalCorsalyAccessoryCnt, static_cast<int32_t>(c.corsaly.size())) << c.what;
        EXPECT_EQ(info.itemNumVec, Items(20, 0)) << c.what;
    }
}

TEST(CharacterBodyInfo, cleaningEmptiesOnlyTheNamedList) {
    CharacterBodyInfo info = withAccessories({1, 2}, {3});
    info.cleanAccessory(11);
    EXPECT_TRUE(info.additionalAccessoryVec.empty());
    EXPECT_EQ(info.additionalAccessoryCnt, 0);
    EXPECT_EQ(info.additionalCorsalyAccessoryVec, Items{3});
    // Type 5 has no list of extras, so this call must leave the remaining type 17 entry alone.
    info.cleanAccessory(5);
    EXPECT_EQ(info.additionalCorsalyAccessoryCnt, 1);
}

TEST(CharacterBodyInfo, changeCateTypeSetsOneEntryAndIgnoresUnknownTypes) {
    CharacterBodyInfo info;
    info.changeCateType(6, 12);
    // 19 is the last valid type. The next two calls use the numbers just beyond either end, which
    // must not touch the vector.
    info.changeCateType(19, 0);
    info.changeCateType(20, 5);
    info.changeCateType(-1, 5);
    Items expected(20, 0);
    expected[6] = 12;
    EXPECT_EQ(info.itemNumVec, expected);
}

TEST(CharacterBodyInfo, resetKeepsOnlyTheCustomColour) {
    CharacterBodyInfo info = withAccessories({1}, {2, 3});
    info.changeCateType(1, 40);
    info.changeCateType(0, 7);
    info.hairColor = -1;
    info.customColor = {10, 20, 30};
    info.reset();
    // A fresh record with just the custom colour set is the expected result, so the items, both
    // lists, their counts and the hair colour must all be back at their defaults.
    CharacterBodyInfo expected;
    expected.customColor = {10, 20, 30};
    EXPECT_EQ(info, expected);
}

class CharacterBodyInfoStore : public TempStoreTest {};

// Gives each field a value that differs from its default, so a field forgotten in saving or
// loading shows up. Items run from 1 for type 0 to 58 for type 19, and the repeated 54 checks that
// duplicates and order survive.
CharacterBodyInfo sampleRecord() {
    CharacterBodyInfo info = withAccessories({54, 81, 54}, {5, 10});
    for (int type = 0; type < 20; ++type) info.changeCateType(type, type * 3 + 1);
    info.hairColor = -1;
    info.customColor = {1, 128, 255};
    return info;
}

TEST_F(CharacterBodyInfoStore, aRecordReadsBackAfterARestart) {
    const CharacterBodyInfo saved = sampleRecord();
    saved.saveUserDefaultData("charactersavedata_3");
    restartStore();
    CharacterBodyInfo loaded;
    loaded.loadUserDefaultData("charactersavedata_3");
    EXPECT_EQ(loaded, saved);

    CharacterBodyInfo other;
    // The prefix keeps records apart: nothing was saved under this one, so defaults come back.
    other.loadUserDefaultData("charactersavedata_4");
    EXPECT_EQ(other, CharacterBodyInfo());
}

TEST_F(CharacterBodyInfoStore, loadingReplacesEveryFieldOfTheRecord) {
    CharacterBodyInfo info = sampleRecord();
    // Nothing is stored under this prefix, so old values would survive if loading skipped absent
    // keys or appended to the lists.
    info.loadUserDefaultData("never_saved");
    EXPECT_EQ(info, CharacterBodyInfo());
}

TEST_F(CharacterBodyInfoStore, keysAreSpelledAsTheStoredFormHasThem) {
    sampleRecord().saveUserDefaultData("P");
    engine::SettingsStore& store = engine::SettingsStore::shared();
    const auto& keyword = kExpectedPartKeywords;
    for (int type = 0; type < 20; ++type) {
        // The sample holds no -100, so a missing or misspelled key fails instead of matching by
        // chance.
        EXPECT_EQ(store.getInteger(std::string("P_") + keyword[type], -100), type * 3 + 1) << keyword[type];
    }
    struct Key {
        const char* key;
        int value;
    };
    // The odd spellings belong to the stored form. Correcting one in the code would make records
    // saved earlier read back as defaults for that key.
    const Key keys[] = {
        {"P_hairColor", -1},
        {"P_customColor_R", 1},
        {"P_customColor_G", 128},
        {"P_customColor_B", 255},
        {"P_additionalaccessorycnt", 3},
        {"P_additionalCORSALYaccessorycnt", 2},
        {"P_additionalAccesrroy_0", 54},
        {"P_additionalAccesrroy_1", 81},
        {"P_additionalAccesrroy_2", 54},
        {"P_additionalCORSALYAccesrroy_0", 5},
        {"P_additionalCORSALYAccesrroy_1", 10},
    };
    for (const Key& k : keys) EXPECT_EQ(store.getInteger(k.key, -100), k.value) << k.key;
    // 20 part keys and the 11 listed here make 31, so a save may not write any further key.
    EXPECT_EQ(store.entries().size(), 20u + std::size(keys));
}

TEST_F(CharacterBodyInfoStore, listKeysBeyondTheCountStayStoredButAreNotRead) {
    withAccessories({7, 8}, {}).saveUserDefaultData("P");
    // The shorter list overwrites entry 0 and the count but leaves entry 1 with its 8. Loading
    // must therefore go by the count and not by which keys exist.
    withAccessories({9}, {}).saveUserDefaultData("P");
    restartStore();
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("P_additionalAccesrroy_1"), 8);
    CharacterBodyInfo loaded;
    loaded.loadUserDefaultData("P");
    EXPECT_EQ(loaded.additionalAccessoryVec, Items{9});
    EXPECT_EQ(loaded.additionalAccessoryCnt, 1);
}

TEST_F(CharacterBodyInfoStore, storedValuesOutsideTheirRangeReadSafely) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    // Colour parts keep their low byte: 263 becomes 7 and -1 becomes 255. The blue key is never
    // written and reads as 0.
    store.setInteger("P_customColor_R", 256 + 7);
    store.setInteger("P_customColor_G", -1);
    store.setInteger("P_additionalaccessorycnt", -4);
    store.setInteger("P_additionalCORSALYaccessorycnt", 2);  // entries never written read as 0
    CharacterBodyInfo loaded;
    loaded.loadUserDefaultData("P");
    EXPECT_EQ(loaded.customColor, engine::Color3B(7, 255, 0));
    EXPECT_TRUE(loaded.additionalAccessoryVec.empty());
    // A negative count gives an empty list, and the count field is set to match instead of keeping
    // -4.
    EXPECT_EQ(loaded.additionalAccessoryCnt, 0);
    EXPECT_EQ(loaded.additionalCorsalyAccessoryVec, (Items{0, 0}));
    EXPECT_EQ(loaded.additionalCorsalyAccessoryCnt, 2);
}

TEST_F(CharacterBodyInfoStore, aHugeStoredCountIsCutAtEveryItemOfTheTypeWithOneLogLine) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.setInteger("P_additionalaccessorycnt", 100000);  // read without bound, this took seconds
    store.setInteger("P_additionalAccesrroy_0", 54);
    store.setInteger("P_additionalCORSALYaccessorycnt", 2);
    store.setInteger("P_additionalCORSALYAccesrroy_1", 9);
    testing_support::LogCapture log;
    CharacterBodyInfo loaded;
    loaded.loadUserDefaultData("P");
    // The bound is taken from the item catalogue, so this test follows when items are added to
    // type 11.
    const auto limit = static_cast<size_t>(ItemStatics::getItemMaxCnt(11));
    ASSERT_EQ(loaded.additionalAccessoryVec.size(), limit);
    EXPECT_EQ(loaded.additionalAccessoryVec[0], 54);
    EXPECT_EQ(loaded.additionalAccessoryCnt, static_cast<int32_t>(limit));
    // The log line names the key of the list that was cut. Together with the next check this means
    // one message for the whole list, not one per dropped entry.
    EXPECT_EQ(log.count("P_additionalAccesrroy_"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
    // The rest of the record loads as stored.
    EXPECT_EQ(loaded.additionalCorsalyAccessoryVec, (Items{0, 9}));
}

}  // namespace
