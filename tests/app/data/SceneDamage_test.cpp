// Damaged scene stores made with SQLite itself, long stored texts, and a full disk in the middle of a run:
// every record that can be read comes back, in order, and the store is left in step with memory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "app/data/TempStore.h"
#include "data/CharacterSaveDataManager.h"
#include "data/ViewDataManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"
#include "view/StickerBase.h"

namespace {

using engine::SettingsStore;

// Puts damaged, oversized or partly written data into the settings store and checks what the
// managers make of it on init. Most tests write raw keys, restart the store, run init and compare
// the records in memory; some then restart again to see what was stored in return. Damage that the
// settings interface cannot produce goes in through runSql, straight into the database file. The
// last two tests work in a child process, where a file-size limit makes writes fail for a while,
// and hand their outcome back as text.
class SceneDamage : public TempStoreTest {
protected:
    static SettingsStore& store() { return SettingsStore::shared(); }
    static ViewDataManager& data() { return *ViewDataManager::getInstance(); }
    static std::string file() { return engine::FileUtils::writablePath() + "settings.sqlite"; }

    // Runs SQL on the store file with SQLite itself, the shared store closed.
    static void runSql(const std::string& sql) {
        restartStore();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        // A failed statement is recorded without leaving the helper, so the connection is still
        // closed; the error text must be read before that.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Object sticker records 1 to n, record i holding item i.
    static void storeRecords(int n) {
        // The count key is left to the caller, which lets a test store a count that disagrees with
        // the records.
        for (int i = 1; i <= n; ++i) {
            const std::string index = std::to_string(i);
            store().setInteger("viewdata_sticker_type_" + index, 2);
            store().setInteger("viewdata_sticker_num_" + index, i);
            store().setFloat("viewdata_sticker_xpos_" + index, 10.0f * static_cast<float>(i));
        }
    }

    // The items of the records in memory, in order.
    static std::vector<int> items() {
        std::vector<int> nums;
        for (const auto& record : data().getSaveInfoVec()) nums.push_back(record->num);
        return nums;
    }
};

struct DamagedCount {
    const char* name;
    std::string sql;  // run after records 1 to 3 and a count of 3 were stored
    std::vector<int> items;
    const char* logged;  // "" for no line
};

TEST_F(SceneDamage, everyReadableRecordComesBackInOrderWhateverTheCountSays) {
    // A count that is negative, of another stored type, absent or too large for an int is
    // unreadable, and the records present decide. 1099511627776 is 2 to the 40th, beyond a 32-bit
    // int, whereas 2000000000 fits, so the last row counts as readable and its log line gives both
    // numbers. A missing or untyped record is skipped without ending the read: losing record 2
    // gives {1, 3}, not {1}.
    const DamagedCount cases[] = {
        {"whole", "", {1, 2, 3}, ""},
        {"negative count",
         "UPDATE settings SET value = -1 WHERE key = 'viewdata_stickercnt'",
         {1, 2, 3},
         "count is unreadable; keeping the 3 records present"},
        {"count stored as text",
         "UPDATE settings SET type = 3, value = '3' WHERE key = 'viewdata_stickercnt'",
         {1, 2, 3},
         "count is unreadable"},
        {"count stored as a float",
         "UPDATE settings SET type = 2, value = 3.0 WHERE key = 'viewdata_stickercnt'",
         {1, 2, 3},
         "count is unreadable"},
        {"count past any integer",
         "UPDATE settings SET value = 1099511627776 WHERE key = 'viewdata_stickercnt'",
         {1, 2, 3},
         "count is unreadable"},
        {"count gone",
         "DELETE FROM settings WHERE key = 'viewdata_stickercnt'",
         {1, 2, 3},
         "count is unreadable"},
        {"record 2 missing",
         "DELETE FROM settings WHERE key LIKE 'viewdata_sticker_%_2'",
         {1, 3},
         "stored count 3 but 2 records present"},
        {"record 2 of no sticker type",
         "UPDATE settings SET value = 42 WHERE key = 'viewdata_sticker_type_2'",
         {1, 3},
         "type 42, item 2"},
        {"record 1 missing and a huge count",
         "DELETE FROM settings WHERE key LIKE 'viewdata_sticker_%_1';"
         "UPDATE settings SET value = 2000000000 WHERE key = 'viewdata_stickercnt'",
         {2, 3},
         "stored count 2000000000 but 2 records present"},
    };
    for (const DamagedCount& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshStore();
        store().setInteger("viewdata_stickercnt", 3);
        storeRecords(3);
        if (!c.sql.empty()) runSql(c.sql);
        restartStore();

        // Capturing starts after the damage is done, so the checks see just the lines that init
        // logs.
        testing_support::LogCapture log;
        data().init();
        EXPECT_EQ(items(), c.items);
        EXPECT_EQ(data().getStickerCnt(), static_cast<int>(c.items.size()));
        if (*c.logged != '\0') {
            EXPECT_EQ(log.count(c.logged), 1u);
        } else {
            EXPECT_TRUE(log.lines().empty());
        }

        // The store was put back in step: the records read are 1 to n, so an
        // addition after them overwrites none of them.
        restartStore();
        // The default of -1 makes a missing count fail the check, as no expected size is negative.
        EXPECT_EQ(store().getInteger("viewdata_stickercnt", -1), static_cast<int>(c.items.size()));
        engine::RefPtr<StickerBase> added = engine::makeRef<StickerBase>();
        added->setStickerType(2);
        added->setNum(9);
        data().init();
        // With record 2 missing, items 1 and 3 must now be stored as records 1 and 2, so the
        // addition becomes record 3 and the reload gives {1, 3, 9}. Had item 3 stayed at record 3,
        // it would be overwritten here.
        data().addStickerData(added.get());
        restartStore();
        data().init();
        std::vector<int> expected = c.items;
        expected.push_back(9);
        EXPECT_EQ(items(), expected);
    }
}

TEST_F(SceneDamage, keysPastAReadableCountStayUnreadAndUnwritten) {
    store().setInteger("viewdata_stickercnt", 2);
    storeRecords(3);
    restartStore();
    // Read after the setup, so that only init lies between the two counts. A readable count
    // smaller than the keys present is obeyed, and as it matches the two records read, nothing
    // needs storing.
    const uint64_t writes = store().writeCount();
    data().init();
    EXPECT_EQ(items(), (std::vector<int>{1, 2}));
    EXPECT_EQ(store().writeCount(), writes);
}

struct LongText {
    const char* name;
    int type;
    int num;
    std::string stored;
    std::string loaded;
};

TEST_F(SceneDamage, storedTextsAreCutToWhatTheirEntryAllowsUnlessTheyAreAPlaceholder) {
    const std::string tenMegabytes(10 * 1024 * 1024, 'x');
    // Limits are in bytes: 15 for type 3 and 30 for type 6. Six Hangul syllables of three UTF-8
    // bytes make 18, so five remain. The placeholders are over their limits, at 19, 21 and 32
    // bytes, yet must load uncut.
    const LongText cases[] = {
        {"bubble of ten megabytes", 3, 0, tenMegabytes, std::string(15, 'x')},
        {"bubble cut inside a Hangul syllable", 3, 0, "가나다라마바", "가나다라마"},
        {"bubble placeholder in Korean", 3, 0, "텍스트를 입력", "텍스트를 입력"},
        {"bubble placeholder in Japanese", 3, 0, "テキストを入力", "テキストを入力"},
        {"plate of forty bytes", 6, 0, std::string(40, 'p'), std::string(30, 'p')},
        {"plate placeholder", 6, 2, "랩네임을 입력해주세요!", "랩네임을 입력해주세요!"},
        {"plate text that fits", 6, 0, "Mia", "Mia"},
    };
    for (const LongText& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshStore();
        store().setInteger("viewdata_stickercnt", 1);
        store().setInteger("viewdata_sticker_type_1", c.type);
        store().setInteger("viewdata_sticker_num_1", c.num);
        store().setString("viewdata_sticker_str_1", c.stored);
        restartStore();
        data().init();
        ASSERT_EQ(data().getStickerCnt(), 1);
        EXPECT_EQ(data().getSaveInfoVec()[0]->str, c.loaded);
    }
}

TEST_F(SceneDamage, aStoredNameLongerThanTheEntryAllowsIsCutAtACharacterBoundary) {
    store().setBool("charactersavedata_1_ishave", true);
    store().setString("charactersavedata_1_namestr", "이름" + std::string(40, 'n') + "끝");
    restartStore();
    CharacterSaveDataManager& slots = *CharacterSaveDataManager::getInstance();
    testing_support::LogCapture log;
    slots.init();
    // The stored name has 6 + 40 + 3 = 49 bytes. Cutting to 39 keeps the two syllables and 33 of
    // the letters.
    EXPECT_EQ(slots.getSaveData(1)->nameStr, "이름" + std::string(33, 'n'));
    EXPECT_EQ(log.count("slot 1 has a name of 49 bytes; cut to 39"), 1u);
}

TEST_F(SceneDamage, anUnreadableOccupiedFlagHidesNoCharacterAfterItAndNoneIsWrittenOver) {
    for (int slot = 1; slot <= 4; ++slot) {
        CharacterSaveData data;
        data.saveNum = slot;
        data.isHave = true;
        data.nameStr = "c" + std::to_string(slot);
        data.bodyInfo.changeCateType(1, slot);
        ASSERT_TRUE(data.save());
    }
    // Slot 5 was freed: its record is reset, its name kept.
    store().setString("charactersavedata_5_namestr", "gone");
    // Slots 2 and 4 still have a record, so a damaged flag reads as occupied; slot 5 has just a
    // name, which is not enough. Were slot 2 read as free, the count would stop at 1 and the next
    // character would overwrite it. Slot 5 needs an INSERT because no flag was stored for it.
    runSql(
        "UPDATE settings SET type = 3, value = 'yes' WHERE key = 'charactersavedata_2_ishave';"
        "UPDATE settings SET type = 1, value = 7 WHERE key = 'charactersavedata_4_ishave';"
        "INSERT INTO settings VALUES ('charactersavedata_5_ishave', 2, 1.0)");
    CharacterSaveDataManager& slots = *CharacterSaveDataManager::getInstance();
    testing_support::LogCapture log;
    slots.init();
    EXPECT_EQ(slots.getHaveDataCnt(), 4);
    EXPECT_EQ(log.count("slot 2 has an unreadable occupied flag; read as occupied"), 1u);
    EXPECT_EQ(log.count("slot 4 has an unreadable occupied flag; read as occupied"), 1u);
    EXPECT_EQ(log.count("slot 5 has an unreadable occupied flag; read as free"), 1u);
    // The next character goes after the four, over none of them.
    ASSERT_TRUE(slots.addData());
    restartStore();
    slots.init();
    EXPECT_EQ(slots.getHaveDataCnt(), 5);
    EXPECT_EQ(slots.getSaveData(4)->nameStr, "c4");
    EXPECT_EQ(slots.getSaveData(5)->nameStr, "charater #5");
}

// A file-size limit stands for a full disk: SQLite's writes past it fail as they
// would with no space left, and raising the limit gives the space back.
TEST_F(SceneDamage, stickersAddedWhileTheDiskIsFullAndAfterAllComeBack) {
    // The size limit applies to a whole process, so a child keeps it away from the other tests.
    // The child builds a string and the parent does the checking.
    const std::string answer = testing_support::runInChild([&] {
        engine::SettingsStore::closeShared();
        ViewDataManager& scene = *ViewDataManager::getInstance();
        scene.init();
        std::vector<engine::RefPtr<StickerBase>> stickers;
        const auto add = [&](int num) {
            engine::RefPtr<StickerBase> sticker = engine::makeRef<StickerBase>();
            sticker->setStickerType(2);
            sticker->setNum(num);
            sticker->setPosition(static_cast<float>(num), 0);
            scene.addStickerData(sticker.get());
            stickers.push_back(sticker);
        };
        for (int num = 1; num <= 3; ++num) add(num);
        testing_support::limitFileSize(0);
        for (int num = 4; num <= 6; ++num) add(num);
        std::string result = scene.isStoreBehind() ? "behind;" : "level;";
        testing_support::limitFileSize(RLIM_INFINITY);
        // This one addition must also carry 4 to 6, which exist only in memory after their writes
        // failed. The reload below would otherwise lack them.
        add(7);
        result += scene.isStoreBehind() ? "behind;" : "level;";
        engine::SettingsStore::closeShared();
        scene.init();
        for (const auto& record : scene.getSaveInfoVec()) result += std::to_string(record->num) + ",";
        return result;
    });
    EXPECT_EQ(answer, "behind;level;1,2,3,4,5,6,7,");
}

TEST_F(SceneDamage, aChangedRecordsWriteAfterOneThatFailedBringsEveryChangeToTheStore) {
    const std::string answer = testing_support::runInChild([&] {
        engine::SettingsStore::closeShared();
        ViewDataManager& scene = *ViewDataManager::getInstance();
        scene.init();
        std::vector<engine::RefPtr<StickerBase>> stickers;
        for (int num = 1; num <= 3; ++num) {
            engine::RefPtr<StickerBase> sticker = engine::makeRef<StickerBase>();
            sticker->setStickerType(2);
            sticker->setNum(num);
            sticker->setPosition(static_cast<float>(num), 0);
            scene.addStickerData(sticker.get());
            stickers.push_back(sticker);
        }
        // Brings the store level with x positions 1, 2 and 3 before the limit, so the later saves
        // have just the moves to write.
        scene.saveChangedRecords();
        testing_support::limitFileSize(0);
        stickers[1]->setPosition(20, 0);
        scene.saveChangedRecords();
        std::string result = scene.isStoreBehind() ? "behind;" : "level;";
        testing_support::limitFileSize(RLIM_INFINITY);
        // Only the third moves now; the second's move, lost with the failed write, must go out too.
        stickers[2]->setPosition(30, 0);
        // A record may count as saved only once its write has succeeded. If the failed attempt had
        // marked the second one as saved, this call would skip it and the reload would give
        // 1,2,30.
        scene.saveChangedRecords();
        result += scene.isStoreBehind() ? "behind;" : "level;";
        engine::SettingsStore::closeShared();
        scene.init();
        for (const auto& record : scene.getSaveInfoVec())
            result += std::to_string(static_cast<int>(record->position.x)) + ",";
        return result;
    });
    EXPECT_EQ(answer, "behind;level;1,20,30,");
}

}  // namespace
