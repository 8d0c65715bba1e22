// Writes arbitrary rows into a settings store file, as a damaged or hand-edited file could hold them (any
// type code, any SQLite value under any key the application reads), then reads them back through the
// store's typed reads and the application's record readers, and stops on a result the screens could not
// use safely: counts that disagree with their lists, a character count outside 0 to 100, a read that hangs.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "catalogue/ItemStatics.h"
#include "catalogue/ResourceChannelUtil.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/store/SettingsStore.h"

namespace {

// Turns one fuzzer input into rows, writes them with plain SQLite so that the store's own setters
// cannot tidy them, and reads them back through the shared SettingsStore and the save slot
// manager. The shared store must be closed before the file is replaced and opened again after it,
// or the reads would not see this run's rows. A broken rule traps in check, which the fuzzer
// reports as a crash. Results cast to void have no expected value: those calls only have to return
// without a crash or a hang.
void check(bool condition) {
    if (!condition) __builtin_trap();
}

// The path is made once per process and carries the process id, so fuzzers running side by side do
// not overwrite each other's store. It ends in a slash because callers append the file name
// directly.
std::string directory() {
    static const std::string path = [] {
        const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string dir = base + "/lunadex-store-fuzz-" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return path;
}

// Key suffixes of a save slot, as the record readers look them up.
std::vector<std::string> slotSuffixes() {
    std::vector<std::string> suffixes = {"_ishave",
                                         "_namestr",
                                         "_hairColor",
                                         "_customColor_R",
                                         "_customColor_G",
                                         "_customColor_B",
                                         "_additionalaccessorycnt",
                                         "_additionalCORSALYaccessorycnt"};
    for (int type = 0; type < 20; ++type)
        suffixes.push_back("_" + ResourceChannelUtil::transTypeToString(type));
    // Only indices 0 to 3 get keys, while a count row may claim 100 or INT_MAX, so the readers
    // also meet counts with no entries behind them.
    for (int i = 0; i < 4; ++i) {
        suffixes.push_back("_additionalAccesrroy_" + std::to_string(i));
        suffixes.push_back("_additionalCORSALYAccesrroy_" + std::to_string(i));
    }
    return suffixes;
}

std::string pickKey(FuzzedDataProvider& in) {
    static const std::vector<std::string> suffixes = slotSuffixes();
    // Of the sixteen values, 0 gives an arbitrary key, 1 and 2 give the two list counts, and 3 to
    // 15 share the whole suffix list, which holds 36 entries.
    const int choice = in.ConsumeIntegralInRange(0, 15);
    if (choice == 0) return in.ConsumeRandomLengthString(40);
    const std::string prefix = "charactersavedata_" + std::to_string(in.ConsumeIntegralInRange(0, 101));
    // The list counts decide how much the readers read: ask for them more often.
    if (choice == 1) return prefix + "_additionalaccessorycnt";
    if (choice == 2) return prefix + "_additionalCORSALYaccessorycnt";
    return prefix + suffixes[in.ConsumeIntegralInRange<size_t>(0, suffixes.size() - 1)];
}

int64_t pickInteger(FuzzedDataProvider& in) {
    static const int64_t edges[] = {
        0, 1, -1, 2, 3, 100, 101, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN, int64_t(INT_MAX) + 1, 1 << 20};
    // Half of the picks come from the edges, since random 64-bit values would seldom land on them.
    // INT_MAX + 1, for example, fits the column but not an int, so a reader that narrows it is put
    // to the test.
    if (in.ConsumeBool()) return edges[in.ConsumeIntegralInRange<size_t>(0, std::size(edges) - 1)];
    return in.ConsumeIntegral<int64_t>();
}

// One row bound the way SQLite would keep it: integer, real, text, blob or null.
bool insertRow(sqlite3_stmt* insert, FuzzedDataProvider& in) {
    const std::string key = pickKey(in);
    // Half of the rows get a code from 0 to 3, the others any value from -128 to 127. The code is
    // drawn apart from the value below, so a row marked as one type may hold another.
    const int typeCode = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 3) : in.ConsumeIntegral<int8_t>();
    // The explicit length keeps zero bytes inside the key. SQLITE_TRANSIENT makes SQLite take its
    // own copy, which the text and blob cases need because their strings are gone before the step.
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, typeCode);
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
            sqlite3_bind_int64(insert, 3, pickInteger(in));
            break;
        case 1: {
            static const double edges[] = {0.5,
                                           -0.0,
                                           1e308,
                                           -1e308,
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(),
                                           3e9,
                                           1e-310};
            // The 7 is the last index of the eight edges and has to follow the table when it
            // changes. The infinities can come only from the table, as ConsumeFloatingPoint yields
            // finite numbers.
            const double value = in.ConsumeBool() ? edges[in.ConsumeIntegralInRange<size_t>(0, 7)]
                                                  : in.ConsumeFloatingPoint<double>();
            sqlite3_bind_double(insert, 3, value);
            break;
        }
        case 2: {
            const std::string text = in.ConsumeRandomLengthString(64);
            sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            const std::string blob = in.ConsumeRandomLengthString(64);
            sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(insert, 3);
            break;
    }
    const bool ok = sqlite3_step(insert) == SQLITE_DONE;
    // A reset makes the statement ready to run again but keeps its bound values; clearing them as
    // well leaves nothing of this row for the next one.
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    return ok;
}

// The store must be closed by now. The -wal and -shm files go together with the database, because
// SQLite could take a leftover journal as part of the new file.
void writeRows(const std::string& path, FuzzedDataProvider& in) {
    std::filesystem::remove(path);
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");
    sqlite3* db = nullptr;
    check(sqlite3_open(path.c_str(), &db) == SQLITE_OK);
    // The value column has no declared type, so SQLite stores what is bound without converting it.
    // The closing BEGIN puts all rows into one transaction instead of a commit per row.
    sqlite3_exec(db,
                 "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                 "WITHOUT ROWID; BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Keys can repeat within one input; the later row then replaces the earlier one instead of
    // failing on the primary key.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)", -1,
                       &insert, nullptr);
    // An exhausted provider keeps returning default values, so the loop also ends when the bytes
    // run out. An empty input leaves an empty table.
    for (int rows = 0; rows < 400 && in.remaining_bytes() > 0; ++rows) insertRow(insert, in);
    // The statement has to be finalized first: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void readEveryKeyEveryWay(const engine::SettingsStore& store) {
    for (const engine::SettingsStore::Entry& entry : store.entries()) {
        check(store.contains(entry.key));
        (void)store.getBool(entry.key, true);
        (void)store.getInteger(entry.key, 7);
        (void)store.getString(entry.key, "x");
        const float value = store.getFloat(entry.key, 0.25f);
        // 0.25 is the default passed in, so a row of any other type must give exactly that: an
        // integer row holding 3 reads as 0.25, not 3. Float rows are left unchecked, since their
        // value may be anything.
        if (entry.type != engine::SettingsStore::ValueType::Float) check(value == 0.25f);
    }
}

void checkSlots() {
    CharacterSaveDataManager& slots = *CharacterSaveDataManager::getInstance();
    slots.init();
    const int count = slots.getHaveDataCnt();
    check(count >= 0 && count <= CharacterSaveDataManager::kMaxCharacterCnt);
    for (int slot = 0; slot < CharacterSaveDataManager::kSlotCnt; ++slot) {
        const CharacterSaveData* data = slots.getSaveData(slot);
        check(data != nullptr && data->saveNum == slot);
        // Held slots are numbered from 1 without gaps: with a count of 3, slots 1, 2 and 3 must be
        // held. Slot 0 stays outside the count.
        if (slot >= 1 && slot <= count) check(data->isHave);
        const CharacterBodyInfo& info = data->bodyInfo;
        // The loop at the end indexes this vector up to kPartCnt, so its size is settled first.
        check(info.itemNumVec.size() == CharacterBodyInfo::kPartCnt);
        check(info.additionalAccessoryCnt == static_cast<int32_t>(info.additionalAccessoryVec.size()));
        check(info.additionalCorsalyAccessoryCnt ==
              static_cast<int32_t>(info.additionalCorsalyAccessoryVec.size()));
        // Lists never hold more entries than the type has items, whatever count the store holds.
        check(info.additionalAccessoryCnt <= ItemStatics::getItemMaxCnt(11));
        check(info.additionalCorsalyAccessoryCnt <= ItemStatics::getItemMaxCnt(17));
        // The renderer names a picture for every part worn.
        for (int type = 0; type < CharacterBodyInfo::kPartCnt; ++type) {
            (void)ResourceChannelUtil::getItemChannel(type, info.itemNumVec[static_cast<size_t>(type)]);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
    // The shared store is opened without a path, so the writable directory must be set before the
    // first input and be the same one that writeRows fills.
    engine::FileUtils::setWritablePath(directory());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string path = directory() + "settings.sqlite";
    engine::SettingsStore::closeShared();
    writeRows(path, in);
    readEveryKeyEveryWay(engine::SettingsStore::shared());
    checkSlots();
    engine::SettingsStore::closeShared();
    return 0;
}
