// Settings store write costs against the same upserts through a bare prepared SQLite statement.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "support/BareUpsertBaseline.h"

namespace {

using bench_support::BareUpsertBaseline;
using engine::SettingsStore;

// A fresh database file per benchmark run, removed afterwards with its WAL.
class ScratchFile {
public:
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and it hands
    // out a directory no other run shares. The member is set only when that call succeeds.
    ScratchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lunadex-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) directory_ = pattern;
    }
    // Removing the whole directory also takes the side files SQLite puts next to the database. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    std::string path() const { return directory_ + "/settings.sqlite"; }

private:
    std::string directory_;
};

// The keys of one save slot: about 30 values under one prefix.
std::vector<std::string> slotKeys(int slot, int count) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        keys.push_back("charactersavedata_" + std::to_string(slot) + "_part_" + std::to_string(i));
    }
    return keys;
}

// A whole scene: 100 stickers, each with its position, kind and its own character record.
std::vector<std::string> sceneKeys() {
    std::vector<std::string> keys;
    for (int sticker = 0; sticker < 100; ++sticker) {
        const std::string prefix = "viewdata_" + std::to_string(sticker) + "_";
        for (const char* field : {"type", "x", "y", "z", "num"}) keys.push_back(prefix + field);
        for (int i = 0; i < 30; ++i) keys.push_back(prefix + "body_" + std::to_string(i));
    }
    return keys;
}

void BM_StoreOneValue(benchmark::State& state) {
    // Declared before the store on purpose: locals die in reverse order, so the store handle goes
    // before the directory is removed. The other benchmarks here keep the same order.
    ScratchFile file;
    auto store = SettingsStore::open(file.path());
    int value = 0;
    // The value grows on each pass, so no write repeats what the row already holds. The first pass
    // inserts the row and later ones update it.
    for (auto _ : state) store->setInteger("playcnt", ++value);
}
BENCHMARK(BM_StoreOneValue);

void BM_BareOneValue(benchmark::State& state) {
    ScratchFile file;
    BareUpsertBaseline bare(file.path());
    int value = 0;
    for (auto _ : state) bare.upsertInteger("playcnt", ++value);
    // One check after the loop is enough, because a failed upsert keeps ok() false from then on,
    // and the check stays out of the timing.
    if (!bare.ok()) state.SkipWithError("bare upsert failed");
}
BENCHMARK(BM_BareOneValue);

// The keys are built by the caller before the loop, so string building is not timed. The first
// pass inserts the rows, and later passes overwrite the same ones with a new value.
void storeRecord(benchmark::State& state, const std::vector<std::string>& keys) {
    ScratchFile file;
    auto store = SettingsStore::open(file.path());
    int value = 0;
    for (auto _ : state) {
        // Lives for one iteration, so both its start and its end are part of the measured time.
        SettingsStore::Transaction record(*store);
        ++value;
        for (const std::string& key : keys) store->setInteger(key, value);
    }
    // Counts single values rather than records: 1,000 iterations over 30 keys report 30,000 items,
    // which makes records of different sizes comparable.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

// Mirrors storeRecord with the same keys and changing values, so the difference between the two is
// the store's own cost.
void bareRecord(benchmark::State& state, const std::vector<std::string>& keys) {
    ScratchFile file;
    BareUpsertBaseline bare(file.path());
    int value = 0;
    for (auto _ : state) bare.upsertIntegers(keys, ++value);
    if (!bare.ok()) state.SkipWithError("bare upsert failed");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

void BM_StoreSlotRecord30(benchmark::State& state) { storeRecord(state, slotKeys(7, 30)); }
BENCHMARK(BM_StoreSlotRecord30);

void BM_BareSlotRecord30(benchmark::State& state) { bareRecord(state, slotKeys(7, 30)); }
BENCHMARK(BM_BareSlotRecord30);

void BM_StoreScene100Stickers(benchmark::State& state) { storeRecord(state, sceneKeys()); }
BENCHMARK(BM_StoreScene100Stickers)->Unit(benchmark::kMillisecond);

void BM_BareScene100Stickers(benchmark::State& state) { bareRecord(state, sceneKeys()); }
BENCHMARK(BM_BareScene100Stickers)->Unit(benchmark::kMillisecond);

void BM_StoreReadOneValue(benchmark::State& state) {
    ScratchFile file;
    auto store = SettingsStore::open(file.path());
    for (const std::string& key : slotKeys(1, 30)) store->setInteger(key, 1);
    // The key is picked before the loop, so only the lookup is timed. Index 12 is
    // charactersavedata_1_part_12, one of the 30 keys just written.
    const std::string key = slotKeys(1, 30)[12];
    for (auto _ : state) benchmark::DoNotOptimize(store->getInteger(key));
}
BENCHMARK(BM_StoreReadOneValue);

// Opening a full store (100 save slots and a 100-sticker scene), quick_check included.
void BM_StoreOpenFull(benchmark::State& state) {
    ScratchFile file;
    {
        // The inner scope ends the transaction and then drops the store before the timed loop
        // opens the same file again.
        auto store = SettingsStore::open(file.path());
        SettingsStore::Transaction fill(*store);
        // Slots 0 to 100 with 40 keys each make 4,040 rows, and the scene adds 3,500, so the file
        // holds 7,540 rows when it is opened.
        for (int slot = 0; slot <= 100; ++slot) {
            for (const std::string& key : slotKeys(slot, 40)) store->setInteger(key, slot);
        }
        for (const std::string& key : sceneKeys()) store->setInteger(key, 1);
    }
    // The returned handle is a temporary that dies at the end of the statement, so dropping it is
    // timed along with opening.
    for (auto _ : state) benchmark::DoNotOptimize(SettingsStore::open(file.path()));
}
BENCHMARK(BM_StoreOpenFull)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
