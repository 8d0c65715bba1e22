// Save slots: counting, adding, deleting with the gap closed, and what survives a restart.
#include "data/CharacterSaveDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/data/TempStore.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

// Drives the manager singleton through its public calls against a temporary settings store. SetUp
// prepares that store before init, because init fills the slots in memory from the stored keys.
// Tests add or delete characters, often restart so that later checks see stored values instead of
// leftovers in memory, and compare slots with values derived from a character's number. A test
// that writes keys directly must call init again before it looks at the slots.
class CharacterSaveSlots : public TempStoreTest {
protected:
    void SetUp() override {
        TempStoreTest::SetUp();
        slots().init();
    }

    static CharacterSaveDataManager& slots() { return *CharacterSaveDataManager::getInstance(); }

    // Adds `count` characters, each with a record and a name that tell them apart.
    static void addCharacters(int count) {
        // The count after addData is also the number of the slot just filled, as characters occupy
        // slots from 1 without a gap. The edits reach only memory until save; the third character
        // gets c3, (1, 6) and (11, 3).
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(slots().addData());
            CharacterSaveData& slot = *slots().getSaveData(slots().getHaveDataCnt());
            slot.nameStr = "c" + std::to_string(slot.saveNum);
            slot.bodyInfo.changeCateType(1, slot.saveNum * 2);
            slot.bodyInfo.addAccessory(11, slot.saveNum);
            slot.save();
        }
    }

    static CharacterBodyInfo recordOf(int character) {
        // Has to mirror the two calls in addCharacters, since tests compare whole records; change
        // both together.
        CharacterBodyInfo info;
        info.changeCateType(1, character * 2);
        info.addAccessory(11, character);
        return info;
    }

    static void restart() {
        restartStore();
        slots().init();
    }

    static std::vector<std::string> names() {
        std::vector<std::string> all;
        for (int n = 1; n <= slots().getHaveDataCnt(); ++n) all.push_back(slots().getSaveData(n)->nameStr);
        return all;
    }
};

TEST_F(CharacterSaveSlots, aFreshInstallHasNoCharactersAndTheFirstAddFillsSlotOne) {
    EXPECT_EQ(slots().getHaveDataCnt(), 0);
    EXPECT_TRUE(slots().addData());
    restart();
    EXPECT_EQ(slots().getHaveDataCnt(), 1);
    const CharacterSaveData& first = *slots().getSaveData(1);
    EXPECT_TRUE(first.isHave);
    EXPECT_EQ(first.nameStr, "charater #1");
    EXPECT_EQ(first.bodyInfo, CharacterBodyInfo());
    EXPECT_FALSE(slots().getSaveData(2)->isHave);
}

TEST_F(CharacterSaveSlots, aNewCharacterKeepsTheCustomColourTheSlotHeld) {
    // Only red is stored, so the expected colour is (10, 0, 0). The hair value 5 is the contrast:
    // a new character drops it but keeps the colour.
    engine::SettingsStore::shared().setInteger("charactersavedata_1_customColor_R", 10);
    engine::SettingsStore::shared().setInteger("charactersavedata_1_hair", 5);
    slots().init();
    ASSERT_TRUE(slots().addData());
    EXPECT_EQ(slots().getSaveData(1)->bodyInfo.customColor, engine::Color3B(10, 0, 0));
    EXPECT_EQ(slots().getSaveData(1)->bodyInfo.itemNumVec[1], 0);
}

TEST_F(CharacterSaveSlots, slotsAreOnlyAddressableFrom0To100) {
    EXPECT_NE(slots().getSaveData(0), nullptr);
    EXPECT_EQ(slots().getSaveData(100)->saveNum, 100);
    EXPECT_EQ(slots().getSaveData(-1), nullptr);
    EXPECT_EQ(slots().getSaveData(101), nullptr);
}

TEST_F(CharacterSaveSlots, deletingClosesTheGapAndFreesTheLastSlot) {
    struct Case {
        int deleted;
        std::vector<int> remaining;  // former slot numbers, in their new order
    };
    // Deleting slot 2, for example, moves c3 down with its record: slot 1 still holds c1, slot 2
    // holds c3, and slot 3 becomes free.
    const Case cases[] = {{1, {2, 3}}, {2, {1, 3}}, {3, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("deleting slot " + std::to_string(c.deleted));
        // Two characters remain from the case before, and each case must start with exactly three.
        useFreshStore();
        slots().init();
        addCharacters(3);
        slots().deleteData(c.deleted);
        restart();
        ASSERT_EQ(slots().getHaveDataCnt(), 2);
        for (int n = 1; n <= 2; ++n) {
            const int former = c.remaining[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(slots().getSaveData(n)->nameStr, "c" + std::to_string(former));
            EXPECT_EQ(slots().getSaveData(n)->bodyInfo, recordOf(former));
        }
        const CharacterSaveData& freed = *slots().getSaveData(3);
        EXPECT_FALSE(freed.isHave);
        EXPECT_EQ(freed.bodyInfo, CharacterBodyInfo());
    }
}

TEST_F(CharacterSaveSlots, anAddAfterADeleteNamesTheSlotByItsNumberAgain) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(slots().addData());
    slots().deleteData(1);
    EXPECT_TRUE(slots().addData());
    // Deletion moves names along with records, so slots 1 and 2 hold #2 and #3. The new character
    // lands in slot 3 and is named after it, so default names can repeat.
    EXPECT_EQ(names(), (std::vector<std::string>{"charater #2", "charater #3", "charater #3"}));
}

TEST_F(CharacterSaveSlots, deletingTheOnlyCharacterLeavesNone) {
    addCharacters(1);
    slots().deleteData(1);
    restart();
    EXPECT_EQ(slots().getHaveDataCnt(), 0);
    EXPECT_EQ(slots().getSaveData(1)->bodyInfo, CharacterBodyInfo());
}

TEST_F(CharacterSaveSlots, aHundredCharactersFillTheSlotsAndAnotherAddWritesNothing) {
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(slots().addData());
    EXPECT_EQ(slots().getHaveDataCnt(), 100);
    EXPECT_EQ(slots().getSaveData(100)->nameStr, "charater #100");
    // Comparing write counts around the refused call catches a stray write that the character
    // count would not show.
    const uint64_t writes = engine::SettingsStore::shared().writeCount();
    EXPECT_FALSE(slots().addData());
    EXPECT_EQ(engine::SettingsStore::shared().writeCount(), writes);
    EXPECT_EQ(slots().getHaveDataCnt(), 100);
    slots().deleteData(100);
    EXPECT_EQ(slots().getHaveDataCnt(), 99);
}

TEST_F(CharacterSaveSlots, theScratchSlotAndCharactersPastAFreeSlotAreNotCounted) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    // Counting starts at slot 1 and stops at the first free one. Slot 3 is free, so the result is
    // 2 whatever slots 4 and 5 say.
    for (int slot : {0, 1, 2, 4, 5})
        store.setBool("charactersavedata_" + std::to_string(slot) + "_ishave", true);
    slots().init();
    EXPECT_EQ(slots().getHaveDataCnt(), 2);
    store.setBool("charactersavedata_1_ishave", false);
    slots().init();
    EXPECT_EQ(slots().getHaveDataCnt(), 0);
}

TEST_F(CharacterSaveSlots, deletingAFreeOrScratchSlotIsRefusedWithoutTouchingTheCharacters) {
    addCharacters(3);
    std::vector<std::string> logged;
    // The sink holds a reference to a local vector, so the previous sink must be back in place
    // before the test ends.
    engine::LogSink previous = engine::setLogSink(
        [&logged](engine::LogLevel, const std::string& subsystem, const std::string& message) {
            logged.push_back(subsystem + ": " + message);
        });
    const uint64_t writes = engine::SettingsStore::shared().writeCount();
    // Slot 0 is scratch, 4 and 100 are free, and -1 and 101 are out of range. Each refusal logs
    // one line, hence the five expected below.
    for (int slot : {0, 4, 100, -1, 101}) slots().deleteData(slot);
    engine::setLogSink(previous);

    EXPECT_EQ(engine::SettingsStore::shared().writeCount(), writes);
    EXPECT_EQ(names(), (std::vector<std::string>{"c1", "c2", "c3"}));
    ASSERT_EQ(logged.size(), 5u);
    EXPECT_EQ(logged[0], "SAVEDATA: cannot delete slot 0 (characters are in slots 1 to 3)");
}

TEST_F(CharacterSaveSlots, aSlotWrittenBackByItsOwnerReadsBackWhole) {
    addCharacters(2);
    CharacterSaveData& slot = *slots().getSaveData(2);
    slot.nameStr = "한글 이름";
    slot.bodyInfo.hairColor = -1;
    slot.bodyInfo.customColor = {200, 100, 50};
    slot.save();
    // Copied before the restart, because slot refers to the manager's own record, which init fills
    // again.
    const CharacterBodyInfo expected = slot.bodyInfo;
    restart();
    EXPECT_EQ(slots().getSaveData(2)->nameStr, "한글 이름");
    EXPECT_EQ(slots().getSaveData(2)->bodyInfo, expected);
}

TEST_F(CharacterSaveSlots, changesTheStoreCannotCommitLeaveTheSlotsAsTheStoreHasThem) {
    addCharacters(3);
    const std::string file = engine::FileUtils::writablePath() + "settings.sqlite";
    {
        // Another connection holds the write lock, so no transaction of the slots can commit.
        auto other = engine::SettingsStore::open(file);
        engine::SettingsStore::Transaction holding(*other);
        other->setInteger("lock", 1);

        // Memory has to be as before too, not just the store: had the shift stayed, slot 1 would
        // read c2 here.
        slots().deleteData(1);
        EXPECT_EQ(names(), (std::vector<std::string>{"c1", "c2", "c3"}));
        EXPECT_EQ(slots().getSaveData(1)->bodyInfo, recordOf(1));
        EXPECT_FALSE(slots().addData());
        EXPECT_EQ(slots().getHaveDataCnt(), 3);
        EXPECT_FALSE(slots().getSaveData(4)->isHave);
    }
    // Once the store commits again, a new character goes after the three, over none of them.
    EXPECT_TRUE(slots().addData());
    restart();
    EXPECT_EQ(names(), (std::vector<std::string>{"c1", "c2", "c3", "charater #4"}));
    EXPECT_EQ(slots().getSaveData(3)->bodyInfo, recordOf(3));
}

}  // namespace
