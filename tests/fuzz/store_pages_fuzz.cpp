// A store file damaged at random (bytes overwritten, the file cut short) and opened as the application
// opens it: the damage is found, the file moved aside and its rows read back from the pages that are left.
// Stops on a crash, a hang, memory misuse, or a fresh store that cannot be read or written.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

std::string directory() {
    static const std::string path = [] {
        const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string dir = base + "/lunadex-pages-fuzz-" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return path;
}

// A store of `rows` keys: small integers and texts, and some texts long enough to spill onto overflow pages.
void writeStore(const std::string& path, int rows) {
    sqlite3* db = nullptr;
    check(sqlite3_open(path.c_str(), &db) == SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                 "WITHOUT ROWID; BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO settings VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    for (int i = 0; i < rows; ++i) {
        const std::string key = "viewdata_sticker_str_" + std::to_string(i);
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (i % 3 == 0) {
            sqlite3_bind_int(insert, 2, 1);
            sqlite3_bind_int(insert, 3, i);
        } else {
            const std::string text(i % 7 == 0 ? 6000 : 20, static_cast<char>('a' + i % 26));
            sqlite3_bind_int(insert, 2, 3);
            sqlite3_bind_text(insert, 3, text.c_str(), -1, SQLITE_TRANSIENT);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    FuzzedDataProvider in(data, size);
    const std::string dir = directory();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "settings.sqlite";
    writeStore(path, in.ConsumeIntegralInRange<int>(0, 400));

    std::string bytes;
    {
        std::ifstream file(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    while (in.remaining_bytes() > 0 && !bytes.empty()) {
        const size_t at = in.ConsumeIntegralInRange<size_t>(0, bytes.size() - 1);
        if (in.ConsumeBool()) {
            bytes.resize(at);
            continue;
        }
        const std::string patch = in.ConsumeRandomLengthString(64);
        bytes.replace(at, std::min(patch.size(), bytes.size() - at), patch.substr(0, bytes.size() - at));
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    auto store = engine::SettingsStore::open(path);
    // Whatever was salvaged reads back through the typed reads, and the store takes writes.
    for (const auto& entry : store->entries()) (void)store->getString(entry.key);
    store->setInteger("playcnt", 1);
    check(store->getInteger("playcnt") == 1);
    return 0;
}
